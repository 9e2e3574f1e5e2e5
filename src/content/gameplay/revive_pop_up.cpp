/*
 * Builds the revive offer: a countdown ring made of stacked circles, a text and two buttons. The
 * screen component holds the parts that change, the gold circle and the seconds, along with the
 * sounds and the run's two events. Skip calls the screen at once. The watch button also calls the
 * screen, which holds the ad component, and the reward comes back through OnAdWatched.
 */
#include "content/gameplay/revive_pop_up.h"

#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/channels/game_event.h"
#include "runui/revive_pop_up_screen.h"
#include "services/ads/ad_manager.h"
#include "services/ads/rewarded_video_ad_component.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 980};
constexpr Vec2 buttonSize{360, 140};
constexpr float ringSide = 380;
constexpr float ringWidth = 44;
constexpr float rim = 6;
constexpr float countdownSize = 150;
const std::string revivePlacement = "revive_continue";

// One flat circle of the stack. It ignores taps, being there only to be seen.
Image& Ring(Builder box, Color color) {
    Image& ring = box.Add<Image>();
    ring.sprite = &Sprite::Get("ui/circle");
    ring.color = color;
    ring.raycastTarget = false;
    return ring;
}

}  // namespace

void BuildRevivePopUp(Builder root, PopUpChannelSO& channel, RevivePopUpEvents events) {
    auto [screen, parts] = kit::ScreenPopUp<RevivePopUpScreen>(root, channel, "sys_revive_title", panelSize);
    kit::HideClose(root);
    // The events struct is a copy, but its members are references, so the pointers lead to the
    // caller's channels, which must outlive the screen.
    screen.OnPlayerContinued_AD = &events.continuedByAd;
    screen.OnPlayerDidNotContinue = &events.didNotContinue;
    screen.reviveTickAudio = &AudioCueSO::Named("revive_tick");
    screen.reviveFailAudio = &AudioCueSO::Named("revive_fail");
    screen.reviveSuccessAudio = &AudioCueSO::Named("revive_success");

    // The ring: an inked rim, a dark track, the gold time left over it, and the heart inside with the seconds on it.
    const Builder ring = parts.body.Box("ring").Pin(Anchor::Top, {0, -10}).Size(Vec2(ringSide));
    // A negative inset grows the circle past its box: 380 + 2 * 6 = 392 across, so 6 of ink shows
    // all round. The circles are added from back to front, and another order would hide some of
    // them.
    Ring(ring.Box("rim").Stretch(Insets::All(-rim)), kit::Palette::ink);
    Ring(ring.Box("track").Stretch(), kit::Palette::panelShade);
    Image& fill = Ring(ring.Box("time").Stretch(), kit::Palette::gold);
    // Filled radially from the top, so the screen can show the time left by changing how much of
    // this circle is drawn.
    fill.kind = Image::Kind::Filled;
    fill.fillMethod = Image::FillMethod::Radial;
    fill.fillOrigin = Image::FillOrigin::Top;
    screen.cdImage = &fill;
    // Inset by 44 - 6 = 38, so the visible gold band is 38 wide, followed by 6 of ink up to the
    // hole.
    Ring(ring.Box("inner_rim").Stretch(Insets::All(ringWidth - rim)), kit::Palette::ink);
    // A plain circle in the panel's colour, 380 - 2 * 44 = 292 across, turns the discs beneath
    // into a ring.
    Ring(ring.Box("hole").Stretch(Insets::All(ringWidth)), kit::Palette::panel);
    kit::Picture(ring.Box("heart").Stretch(Insets::All(ringWidth + 40)), "icons/heart");
    // The 5 is the text shown until the screen writes its own.
    Text& seconds = kit::Title(ring.Box("seconds").Stretch(Insets::All(ringWidth)), "5");
    seconds.style.maxSize = countdownSize;
    seconds.style.fontSize = countdownSize;
    screen.countdownText = &seconds;

    // The pop-up is built each time the hero falls: an owner of the no-ads card is told that no ad stands between.
    const bool card = AdManager::HasNoAdsCard();
    kit::Paragraph(parts.body.Box("text").Stretch({0, ringSide + 30, 0, buttonSize.y + 40}),
                   kit::SystemText(card ? "sys_revive_text_card" : "sys_revive_text"));

    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    kit::Button(row.Box("skip").Size(buttonSize), kit::Tone::Red, kit::SystemText("sys_revive_skip"))
        .onClick.Wire(&screen, &RevivePopUpScreen::Skip);
    const Builder watch = row.Box("watch").Size(buttonSize);
    // Wired to the screen and not straight to the ad, unlike the double button of the offline
    // earnings.
    kit::Button(watch, kit::Tone::Green, kit::SystemText(card ? "sys_revive_watch_card" : "sys_revive_watch"))
        .onClick.Wire(&screen, &RevivePopUpScreen::WatchAdContinueButton);
    auto& ad = watch.Add<RewardedVideoAdComponent>();
    ad.placementId = revivePlacement;
    ad.adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = false};
    ad.OnAdWatched.Wire(&screen, &RevivePopUpScreen::OnRewardedVideoAdRewarded);
    screen.rewardedVideoAdComponent = &ad;
}

}  // namespace rm
