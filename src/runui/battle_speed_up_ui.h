#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/records/title_records.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"

namespace rm {

class CountdownTracker;
class Image;
class PopUpChannelSO;
class RectLayout;
class Sprite;
class Template;
class Text;
class ToastChannelSO;

/// The fight's speed-up button at the screen's edge. It runs the game at the title data's multiplier for a period of
/// game-clock time, bought with one of the player's lifetime free uses, with an ad, or through the speed-up pop-up
/// once the player has watched enough ads; the no-ads card gives it for nothing and without end. Within a period the
/// player turns it off and on at no cost, and the period runs out at its time either way. Below the title data's
/// stage the button is locked. The state lives in the player's profile, so the pause screen and the revive can
/// restore the time scale from it; the scene calls `Show` and `Hide` as fights begin and end.
class BattleSpeedUpUI final : public Component, public IAdEventsReceiver {
public:
    enum class State { Off = 0, X2 = 1, Locked = 2 };

    static inline const std::string REWARDED_PLACEMENT = "battle_speed_up";
    static constexpr float shownX = 93;
    static constexpr float slideSeconds = 0.5f;
    static constexpr float nudgeDistance = 10;
    static constexpr float nudgeSeconds = 0.5f;
    /// Seconds are shown below this many minutes, which is always.
    static constexpr int showSecondsBelowMinutes = 1000;

    static inline const std::string lockedGlyph = "<sprite=8>";
    static inline const std::string cardGlyph = "<sprite=27>";
    static inline const std::string freeGlyph = "<sprite=26>";
    static inline const std::string adGlyph = "<sprite=0>";

    Ref<RectLayout> rectTransform;
    Ref<Text> timerText;
    Ref<Text> iconText;
    Ref<Image> frameImage;
    const Sprite* activeFrameSprite = nullptr;
    const Sprite* lockedFrameSprite = nullptr;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* battleSpeedUpPopUpScreen = nullptr;
    Ref<ToastChannelSO> toastChannelSO;
    AdRequestOptions adRequestOptions;

    BattleSpeedUpUI();
    ~BattleSpeedUpUI() override;

    void Show();
    void Hide();
    /// The button.
    void Toggle();
    State CurrentState() const { return currentState; }

    bool HasFreeUses() const;
    bool CanResume() const;
    bool IsLocked() const;

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& placementId) override { OnAdWatched(placementId); }
    void OnAdDisplaySuccess(const std::string& placementId) override { OnAdWatched(placementId); }
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void TryActivateX2();
    void ApplyX2();
    void ApplyX2AndCountAd();
    void TurnOff();
    void Lock();
    void StartOrResumeCountdown();
    void OnTimeRemaining(bool noTimeRemaining);
    void OnAdWatched(const std::string& placementId);
    void StartNudge();
    void StopNudge();
    void Toast(const std::string& key) const;

    State currentState = State::Off;
    std::optional<ServerResponseModel::BattleSpeedUpConfig> speedUpConfig;
    std::unique_ptr<CountdownTracker> countdownTracker;
    const Sprite* defaultFrameSprite = nullptr;
    Vec2 iconTextDefaultPosition{0};
    Tween iconFreeSeq;
    Tween slide;
    bool hasAdPass = false;
};

}  // namespace rm
