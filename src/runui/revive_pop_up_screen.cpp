/*
 * Runs the countdown as a per-frame routine and ends the pop-up in one of two ways: an ad's reward
 * sets `continued` and raises the continue event, while running out or skipping sets `gaveUp` and
 * raises the other. Both paths check both flags first, so whichever comes first shuts out the
 * other. `paused` holds the countdown still while an ad is up, and the close, failure and reward
 * callbacks clear it.
 */
#include "runui/revive_pop_up_screen.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/number_format.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/channels/game_event.h"
#include "profile/mission_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

std::string WholeSeconds(float seconds) {
    return FormatNumber(std::round(seconds), "0");
}

}  // namespace

void RevivePopUpScreen::OnShow(const std::any& parameter) {
    continued = false;
    paused = false;
    AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(this));
    PopUpScreen::OnShow(parameter);
    StartRoutine(Countdown());
}

void RevivePopUpScreen::OnWillDestroy(Completion completion) {
    AdManager::UnregisterAdListener(Ref<IAdEventsReceiver>(this));
    PopUpScreen::OnWillDestroy(std::move(completion));
}

Routine RevivePopUpScreen::Countdown() {
    float duration = countdownSeconds;
    if (countdownText) countdownText->SetText(WholeSeconds(duration));
    auto lastShownSecond = static_cast<int>(countdownSeconds);
    while (duration > 0) {
        co_await NextFrame();
        if (paused) continue;
        // At speed 1 the five seconds last five real seconds, at speed 2 two and a half. The speed
        // must be above zero for the countdown to end.
        duration -= countdownSpeed * Time::RealDelta();
        // The last step usually lands below zero, hence the clamp; 2.5 seconds left fill half the
        // ring.
        if (cdImage) cdImage->fillAmount = std::max(duration, 0.0f) / countdownSeconds;
        const auto second = static_cast<int>(std::floor(duration));
        // The label changes only when the floor does, and rounding then gives the second just
        // crossed: going from 4.01 to 3.99 writes 4. A short first frame already takes the floor
        // from 5 to 4, so it ticks while the label still reads 5.
        if (second != lastShownSecond) {
            if (countdownText) countdownText->SetText(WholeSeconds(std::max(duration, 0.0f)));
            Play(reviveTickAudio);
        }
        lastShownSecond = second;
        if (continued) co_return;
    }
    while (paused) co_await NextFrame();
    // The skip button may have ended the pop-up while this routine ran on; `Skip` then returns at
    // its `gaveUp` check, so the event is not raised twice.
    if (!continued) Skip();
}

void RevivePopUpScreen::Skip() {
    if (continued || gaveUp) return;
    gaveUp = true;
    Play(reviveFailAudio);
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (OnPlayerDidNotContinue) OnPlayerDidNotContinue->Raise();
}

void RevivePopUpScreen::WatchAdContinueButton() {
    if (!rewardedVideoAdComponent || paused || continued || gaveUp) return;
    // Without an ad to show nothing would ever answer, and the countdown would wait for good.
    if (!AdManager::IsVideoAvailable(rewardedVideoAdComponent->adRequestOptions)) return;
    paused = true;
    EventSystemSingleton::DisableInput();
    canvas->SetEnabled(false);
    rewardedVideoAdComponent->WatchAd();
}

// After a reward `paused` is already false, so a later close returns here and the canvas stays off
// while the pop-up leaves. If the close comes first, the countdown resumes and a reward still
// counts until it runs out.
void RevivePopUpScreen::OnRewardedVideoAdClosed() {
    if (!paused) return;
    paused = false;
    EventSystemSingleton::EnableInput();
    canvas->SetEnabled(true);
}

void RevivePopUpScreen::OnAdDisplayFailed() {
    OnRewardedVideoAdClosed();
}

void RevivePopUpScreen::OnRewardedVideoAdRewarded() {
    if (continued || gaveUp) return;
    paused = false;
    EventSystemSingleton::EnableInput();
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    ContinueByAd();
}

void RevivePopUpScreen::ContinueByAd() {
    continued = true;
    Play(reviveSuccessAudio);
    MissionManager::AddValue(MissionManager::MissionAction::REVIVE, 1, false, false, true);
    if (OnPlayerContinued_AD) OnPlayerContinued_AD->Raise();
}

void RevivePopUpScreen::Play(const Ref<AudioCueSO>& cue) const {
    if (AudioManager::instance && cue) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace rm
