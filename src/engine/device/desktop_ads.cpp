/*
 * Keeps the state of each ad in ready, loading and showing, and defers its answers by a frame
 * through Answer. Show uses up the loaded ad, stops game time, opens the card and schedules End.
 * End runs from that timer or from Skip, whichever comes first. The routines belong to this
 * object, so pending answers end with it.
 */
#include "engine/device/desktop_ads.h"

#include "engine/device/ad_card.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace rm {

std::unique_ptr<Ads> Ads::MakeDesktop() {
    return std::make_unique<DesktopAds>();
}

DesktopAds::~DesktopAds() {
    // Destruction in mid-ad must still give the time scale back and remove the card, which would
    // otherwise outlive scene changes. No event is raised.
    if (showing) ReleaseGame(showing->gameScale);
    if (card) Destroy(card->Object());
}

void DesktopAds::Initialize(std::string_view) {
    Answer([this] {
        initialized = true;
        onInitialized.Raise();
    });
}

void DesktopAds::Load(AdKind kind) {
    if (!initialized) {
        return Answer([this, kind] { onLoadFailed.Raise(kind, "The ads have not been initialised"); });
    }
    if (ready[Index(kind)]) return Answer([this, kind] { onLoaded.Raise(kind); });
    if (loading[Index(kind)]) return;  // The load under way answers for both.
    loading[Index(kind)] = true;
    Answer([this, kind] {
        loading[Index(kind)] = false;
        ready[Index(kind)] = true;
        onLoaded.Raise(kind);
    });
}

void DesktopAds::Show(AdKind kind, std::string_view placement) {
    // Copied because the answers run later, when the view's text may be gone.
    std::string shown(placement);
    if (!ready[Index(kind)] || showing) {
        return Answer([this, kind, shown] { onDisplayFailed.Raise(kind, shown); });
    }
    ready[Index(kind)] = false;
    // Reads the time scale before the next line sets it to 0; in the other order the game would
    // get 0 back.
    showing = Showing{kind, shown, Time::PreciseRealNow() + holdSeconds, Time::Scale()};
    Time::SetScale(0);
    card = AdCard::Open(*this, kind);
    Answer([this, kind, shown] {
        if (showing) showing->displayed = true;
        onDisplayed.Raise(kind, shown);
        onImpression.Raise(
            {.kind = kind, .placement = shown, .network = "stand-in", .unit = "stand-in", .instance = "stand-in"});
    });
    // Counts real seconds, since scaled time stands still at scale 0.
    ending = Routines::CallAfter(this, RealSeconds(holdSeconds), [this] { End(true); });
}

void DesktopAds::Skip() {
    if (!showing || !showing->displayed || showing->kind != AdKind::Rewarded) return;
    // Otherwise the timer would call End a second time, with showing already empty.
    ending.Stop();
    End(false);
}

float DesktopAds::SecondsLeft() const {
    // Clamped, as a frame can fall after endsAt.
    return showing ? static_cast<float>(std::max(0.0, showing->endsAt - Time::PreciseRealNow())) : 0;
}

void DesktopAds::Answer(std::function<void()> answer) {
    Routines::CallAfter(this, NextFrame(), std::move(answer));
}

void DesktopAds::End(bool watched) {
    // Emptied before the events below, so a listener finds IsShowing false and can show another
    // ad; the copy keeps what they need.
    const Showing ended = *std::exchange(showing, std::nullopt);
    if (card) Destroy(card->Object());
    ReleaseGame(ended.gameScale);
    if (watched && ended.kind == AdKind::Rewarded) onRewarded.Raise(ended.placement);
    onClosed.Raise(ended.kind, ended.placement);
}

void DesktopAds::ReleaseGame(float gameScale) const {
    // A game that set its own scale while the card was up (a pause, a speed-up) keeps it.
    if (Time::Scale() == 0) Time::SetScale(gameScale);
}

}  // namespace rm
