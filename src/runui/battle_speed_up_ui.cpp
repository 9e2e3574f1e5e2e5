/*
 * Switches the fight between normal and raised game speed and keeps the button's frame, icon and
 * timer in step. A press goes through `Toggle`; from the off state `TryActivateX2` looks for a
 * period that still runs, then a free use, then an ad, and a route that succeeds ends in
 * `ApplyX2`. The end time, multiplier and counts sit in the player's saved state, while
 * `currentState` belongs to this button. `Show` must come before presses, since it reads the ad
 * pass on which the later choices rest.
 */
#include "runui/battle_speed_up_ui.h"

#include "backend/title_information.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/texts/number_format.h"
#include "engine/time/time.h"
#include "foundation/clock/countdown_tracker.h"
#include "foundation/clock/date_time_tracker.h"
#include "profile/player_information.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/battle_speed_up_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

const std::string lockedToastKey = "sys_toast_speedup";
const std::string adNotAvailableKey = "sys_toast_ad_notavailable";
const std::string timerFormat = "mm\\:ss";

ServerResponseModel::BattleSpeedUpState& Saved() {
    return PlayerInformation::battleSpeedUpState;
}

DateTime Now() {
    return DateTimeTracker::ServerTime;
}

/// A period that ran out while nobody watched is no period: the next purchase must start a fresh one.
bool IsRunning(const std::optional<DateTime>& endTime) {
    return endTime && Now() < *endTime;
}

/// The pause screen and the revive hold the game at 0; whatever ends meanwhile must leave it there.
void SetTimeScaleUnlessHeld(float scale) {
    if (Time::Scale() != 0) Time::SetScale(scale);
}

}  // namespace

BattleSpeedUpUI::BattleSpeedUpUI() : speedUpConfig(TitleInformation::GetBattleSpeedUpConfig()) {}

BattleSpeedUpUI::~BattleSpeedUpUI() = default;

void BattleSpeedUpUI::OnCreated() {
    // The authored frame and icon position are recorded here, before they are changed, so that
    // `TurnOff` and `StopNudge` can put them back.
    if (frameImage) defaultFrameSprite = frameImage->sprite;
    if (iconText) iconTextDefaultPosition = iconText->Object().Layout().AnchoredPosition();
    AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(this));
}

void BattleSpeedUpUI::OnDestroyed() {
    AdManager::UnregisterAdListener(Ref<IAdEventsReceiver>(this));
    if (countdownTracker) countdownTracker->Dispose();
    // A run lost or left at double speed must not hand its speed to the next run's resume.
    Saved().multiplier = 1;
}

bool BattleSpeedUpUI::HasFreeUses() const {
    // Without a config there are no free uses. With a limit of 3, counts 0 to 2 pass and 3 fails.
    return speedUpConfig && Saved().freeUses < speedUpConfig->freeLimit;
}

bool BattleSpeedUpUI::CanResume() const {
    return hasAdPass || IsRunning(Saved().endTime);
}

bool BattleSpeedUpUI::IsLocked() const {
    const int unlockStage = speedUpConfig ? speedUpConfig->enabledAfterOrAtStageId : 0;
    // The unlock stage itself is open: with an unlock stage of 5, stage 4 is locked and stage 5 is
    // not. The ad pass opens the button at any stage.
    return !hasAdPass && PlayerInformation::playerStageProgress.stageId < unlockStage;
}

void BattleSpeedUpUI::Show() {
    hasAdPass = AdManager::HasNoAdsCard();
    const bool resumable = CanResume();
    if (IsLocked()) {
        Lock();
    } else if (resumable) {
        // `Hide` keeps `currentState`, so a fight after one left at raised speed picks that speed
        // up again while the period lasts.
        if (currentState == State::X2) {
            ApplyX2();
        } else {
            TurnOff();
        }
    } else if (currentState == State::Off) {
        Saved().endTime.reset();
        TurnOff();
    }
    slide.Kill();
    if (!rectTransform) return;
    slide = Tween::MoveAnchoredX(*rectTransform, shownX, slideSeconds)
                .SetDelay(slideSeconds)
                .SetEase(Ease::OutCirc)
                .OnComplete([this] {
                    // Checked on arrival and not when the slide is set up, since the player may
                    // have switched the speed on or spent a free use meanwhile.
                    if (HasFreeUses() && currentState == State::Off) StartNudge();
                });
}

void BattleSpeedUpUI::Hide() {
    Saved().multiplier = 1;
    // Set outright, even from a held 0, unlike in `TurnOff`. The saved end time stays, so stopping
    // the tracker ends only the display's updates and the period still runs out on the clock.
    Time::SetScale(1);
    if (countdownTracker) countdownTracker->Stop();
    slide.Kill();
    if (rectTransform) {
        const float hiddenX = -rectTransform->SizeDelta().x;
        slide = Tween::MoveAnchoredX(*rectTransform, hiddenX, slideSeconds).SetEase(Ease::OutCirc);
    }
    StopNudge();
}

void BattleSpeedUpUI::Toggle() {
    switch (currentState) {
        case State::Off: TryActivateX2(); break;
        case State::X2: TurnOff(); break;
        case State::Locked: Toast(lockedToastKey); break;
    }
}

void BattleSpeedUpUI::TryActivateX2() {
    // This test comes first so that switching back on within a period, or with the ad pass, spends
    // neither a free use nor an ad.
    if (CanResume()) {
        ApplyX2();
        return;
    }
    if (HasFreeUses()) {
        ++Saved().freeUses;
        ApplyX2();
        return;
    }
    // The comparison is strict: with a threshold of 2, the pop-up first comes once 3 ads have been
    // watched. Without a channel or a screen template the press goes on to a direct ad.
    if (speedUpConfig && speedUpConfig->showAdPopUp && Saved().adsWatched > speedUpConfig->showAdPopUpAfterAdsWatched &&
        popUpChannelSO && battleSpeedUpPopUpScreen) {
        popUpChannelSO->RequestPush(battleSpeedUpPopUpScreen, BattleSpeedUpPopUpScreen::InfoParams{
                                                                  .OnWatchedAd = [this] { ApplyX2AndCountAd(); }});
        return;
    }
    if (AdManager::IsVideoAvailable(adRequestOptions)) {
        AdManager::ShowAd(adRequestOptions, REWARDED_PLACEMENT);
    } else {
        Toast(adNotAvailableKey);
    }
}

void BattleSpeedUpUI::OnAdWatched(const std::string& placementId) {
    if (placementId == REWARDED_PLACEMENT) ApplyX2AndCountAd();
}

void BattleSpeedUpUI::OnAdDisplayFailed() {
    Toast(adNotAvailableKey);
}

void BattleSpeedUpUI::ApplyX2AndCountAd() {
    ApplyX2();
    ++Saved().adsWatched;
}

void BattleSpeedUpUI::ApplyX2() {
    // The ad pass has no end, so it starts no countdown and writes no end time; the timer gives
    // way to the card glyph below.
    if (!hasAdPass) StartOrResumeCountdown();
    StopNudge();
    if (frameImage) frameImage->sprite = activeFrameSprite;
    if (timerText) timerText->Object().SetActive(!hasAdPass);
    if (iconText) {
        iconText->Object().SetActive(hasAdPass);
        iconText->SetText(cardGlyph);
    }
    Saved().multiplier = speedUpConfig ? speedUpConfig->multiplier : 1;
    Time::SetScale(Saved().multiplier);
    currentState = State::X2;
}

void BattleSpeedUpUI::StartOrResumeCountdown() {
    const DateTime now = Now();
    auto& endTime = Saved().endTime;
    // A period of 600 seconds bought at 12:00:00 ends at 12:10:00. Switching back on at 12:04:00
    // finds that end still ahead, keeps it and counts down the 360 seconds left.
    if (!IsRunning(endTime)) endTime = now + std::chrono::seconds(speedUpConfig ? speedUpConfig->durationSeconds : 0);
    // The tracker is made once and reused, so the handler is added a single time however often the
    // speed is switched on.
    if (!countdownTracker) {
        countdownTracker = std::make_unique<CountdownTracker>();
        countdownTracker->SetMinimumRemainingMinutesToUpdateSeconds(showSecondsBelowMinutes);
        countdownTracker->OnTimeRemainingChanged.Add(this, &BattleSpeedUpUI::OnTimeRemaining);
    }
    countdownTracker->SetCountdown(*endTime - now);
    countdownTracker->SetStartDate(now);
    countdownTracker->Start();
}

void BattleSpeedUpUI::OnTimeRemaining(bool noTimeRemaining) {
    if (noTimeRemaining) {
        // Cleared before `TurnOff`, which asks `CanResume` for the icon and should find no period
        // left.
        Saved().endTime.reset();
        TurnOff();
        return;
    }
    const double seconds = std::chrono::duration<double>(countdownTracker->TimeRemaining()).count();
    if (timerText) timerText->SetText(FormatDuration(seconds, timerFormat));
}

// Leaves the end time and the tracker alone, so a period switched off early keeps counting and can
// be resumed until it ends.
void BattleSpeedUpUI::TurnOff() {
    Saved().multiplier = 1;
    SetTimeScaleUnlessHeld(1);
    StopNudge();
    if (frameImage) frameImage->sprite = defaultFrameSprite;
    if (timerText) timerText->Object().SetActive(false);
    if (iconText) {
        iconText->Object().SetActive(true);
        if (CanResume()) {
            iconText->SetText(freeGlyph);
        } else {
            if (HasFreeUses()) StartNudge();
            iconText->SetText(hasAdPass || HasFreeUses() ? freeGlyph : adGlyph);
        }
    }
    currentState = State::Off;
}

void BattleSpeedUpUI::Lock() {
    Saved().multiplier = 1;
    Time::SetScale(1);
    StopNudge();
    if (frameImage) frameImage->sprite = lockedFrameSprite;
    if (timerText) timerText->Object().SetActive(false);
    if (iconText) {
        iconText->Object().SetActive(true);
        iconText->SetText(lockedGlyph);
    }
    currentState = State::Locked;
}

void BattleSpeedUpUI::StartNudge() {
    // `Show` and `TurnOff` can both ask for the nudge; this check keeps a second endless tween off
    // the same icon.
    if (!iconText || iconFreeSeq.IsActive()) return;
    RectLayout& icon = iconText->Object().Layout();
    iconFreeSeq = Tween::MoveAnchoredX(icon, iconTextDefaultPosition.x + nudgeDistance, nudgeSeconds)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::endless, LoopType::Yoyo);
}

void BattleSpeedUpUI::StopNudge() {
    iconFreeSeq.Kill();
    // The icon can be anywhere along its swing when the tween is killed, so it is put back by
    // hand.
    if (iconText) iconText->Object().Layout().SetAnchoredPosition(iconTextDefaultPosition);
}

void BattleSpeedUpUI::Toast(const std::string& key) const {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(key);
}

}  // namespace rm
