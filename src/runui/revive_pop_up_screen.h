#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "services/ads/i_ad_events_receiver.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class GameEvent;
class Image;
class RewardedVideoAdComponent;
class Text;

/// Offers the fallen hero a second life for a rewarded ad, for five seconds of real time. The countdown stands still
/// while the ad plays; a reward continues the run, and an ad that fails or is skipped gives the player the rest of
/// the countdown back. Running out, or the skip button, gives up. A tap beside it does nothing.
class RevivePopUpScreen final : public PopUpScreen, public IAdEventsReceiver {
public:
    static constexpr float countdownSeconds = 5;

    Ref<Text> countdownText;
    /// A radial fill that empties with the countdown.
    Ref<Image> cdImage;
    Ref<RewardedVideoAdComponent> rewardedVideoAdComponent;
    Ref<AudioCueSO> reviveTickAudio;
    Ref<AudioCueSO> reviveFailAudio;
    Ref<AudioCueSO> reviveSuccessAudio;
    /// Never raised: there is no continue for gems.
    Ref<GameEvent> OnPlayerContinued_HC;
    Ref<GameEvent> OnPlayerContinued_AD;
    Ref<GameEvent> OnPlayerDidNotContinue;
    float countdownSpeed = 1;

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override {}
    void OnWillDestroy(Completion completion) override;

    void WatchAdContinueButton();
    void Skip();
    void OnRewardedVideoAdRewarded();
    void OnRewardedVideoAdClosed();
    /// Bound to nothing that shows: there is no continue for gems.
    void Continue() {}

    bool IsPaused() const { return paused; }

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string&) override {}
    void OnAdDisplaySuccess(const std::string&) override {}
    /// Failed or skipped: whatever the ad, only the one this pop-up waits for matters.
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    Routine Countdown();
    void ContinueByAd();
    void Play(const Ref<AudioCueSO>& cue) const;

    bool continued = false;
    bool gaveUp = false;
    bool paused = false;
};

}  // namespace rm
