#pragma once

#include <optional>
#include <string>

#include "engine/device/ads.h"
#include "engine/routine/routines.h"

namespace rm {

class AdCard;

/// The desktop's stand-in for an ad network. Showing an ad puts up an `AdCard`, which says it stands in for an ad and
/// takes every tap, and holds the game at time scale 0, for three seconds of real time; then the game's own time scale
/// comes back, unless the game changed it meanwhile, just before the reward and the close. A rewarded ad can be
/// skipped from the card, which earns nothing. Loads always succeed, in the next frame like every other answer: there
/// is no network to wait for, and a made-up wait would only hold the loading cover, which waits for loads in flight.
class DesktopAds final : public Ads {
public:
    static constexpr float holdSeconds = 3;

    ~DesktopAds() override;

    void Initialize(std::string_view appKey) override;
    void Load(AdKind kind) override;
    bool IsReady(AdKind kind) const override { return ready[Index(kind)]; }
    void Show(AdKind kind, std::string_view placement) override;
    bool IsShowing() const override { return showing.has_value(); }

    /// The card's skip button: ends a rewarded ad at once, without its reward. An interstitial cannot be skipped.
    void Skip();
    /// For the card: the real seconds until the ad on screen ends.
    float SecondsLeft() const;

private:
    struct Showing {
        AdKind kind;
        std::string placement;
        double endsAt;
        float gameScale;         // To give back when the card goes.
        bool displayed = false;  // Not skippable before, so that the close never comes first.
    };

    static int Index(AdKind kind) { return static_cast<int>(kind); }
    void Answer(std::function<void()> answer);
    void End(bool watched);
    void ReleaseGame(float gameScale) const;

    bool initialized = false;
    bool ready[2] = {};
    bool loading[2] = {};
    std::optional<Showing> showing;
    RoutineHandle ending;
    Ref<AdCard> card;
};

}  // namespace rm
