/*
 * Shows the player's energy as a count against its maximum, with a countdown to the next recharge.
 * Profile events update the count, and spending also starts the countdown if recharging has begun.
 * When the countdown runs out, the panel has the profile recharge, then restarts from the new
 * start date for as long as recharging goes on. One tracker is made on first need and reused until
 * the panel goes.
 */
#include "ui/header/energy_panel.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/localization/time_localizer.h"
#include "profile/player_information.h"
#include "ui/header/header_controller.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

namespace {

std::string EnergyCountText(float value) {
    // Rounds down, so a count passing 4.9 still shows 4. The maximum is read anew for each text.
    return fmt::format("{0}/{1}", FloorToInt(value), PlayerInformation::energyInfo->Max());
}

}  // namespace

PlayerEnergyInfo& EnergyPanel::Energy() {
    return *PlayerInformation::energyInfo;
}

void EnergyPanel::OnCreated() {
    energy.format = EnergyCountText;
    // A menu opened on its own, before any profile was read, has no energy to show: the counter stays blank.
    if (!PlayerInformation::energyInfo) {
        energy.Write("");
        rechargeTimeLeftText->Object().SetActive(false);
        // Leaving before the listeners are added matters: the handlers use the energy info without
        // a null check.
        return;
    }
    rechargeCountdown = std::chrono::minutes(Energy().titleEnergyInfo.rechargeRateMinutes);
    PlayerEnergyInfo::OnRechargeEnergyValue.Add(this, &EnergyPanel::OnRechargeEnergy);
    PlayerEnergyInfo::OnConsumeEnergyValue.Add(this, &EnergyPanel::OnConsumeEnergy);
    PlayerEnergyInfo::OnNotEnoughEnergy.Add(this, &EnergyPanel::OnNotEnoughEnergy);
    ShowCount();
}

void EnergyPanel::OnStarted() {
    if (!PlayerInformation::energyInfo) return;
    // Energy is worked out against server time first, because the two calls below read the
    // recharging state.
    Energy().CalculateReplenishedEnergy(DateTimeTracker::ServerTime);
    ShowTimeLeftWhileRecharging();
    StartRechargingIfPossible();
}

void EnergyPanel::OnDestroyed() {
    PlayerEnergyInfo::OnRechargeEnergyValue.Remove(this);
    PlayerEnergyInfo::OnConsumeEnergyValue.Remove(this);
    PlayerEnergyInfo::OnNotEnoughEnergy.Remove(this);
    rechargeCountdownTracker.reset();
}

void EnergyPanel::ShowRechargePopUp() {
    if (HeaderController::instance && HeaderController::instance->PreventButtonsInteraction()) return;
    if (!PlayerInformation::energyInfo) return;
    // With full energy there is nothing to refill, so the player gets a toast, if there is a
    // channel for it, instead of the pop-up.
    if (Energy().IsFull()) {
        if (toastChannel) toastChannel->RequestPushStringByKey(energyFullToast);
        return;
    }
    OfferRefills();
}

void EnergyPanel::StartRechargingIfPossible() {
    const PlayerEnergyInfo& info = Energy();
    if (!info.isRecharging) return;
    if (!rechargeCountdownTracker) {
        rechargeCountdownTracker = std::make_unique<CountdownTracker>();
    } else if (!rechargeCountdownTracker->IsStopped()) {
        // A countdown under way is left alone, so spending twice in a row doesn't start it over.
        return;
    }
    CountdownTracker& tracker = *rechargeCountdownTracker;
    // The tracker is reused, so removing before adding keeps the panel subscribed just once.
    tracker.OnTimeRemainingChanged.Remove(this);
    tracker.OnTimeRemainingChanged.Add(this, &EnergyPanel::OnTimeRemainingChanged);
    tracker.SetCountdown(rechargeCountdown);
    tracker.SetStartDate(info.rechargingStartDate);
    // One minute above the full countdown, such as 6 for a rate of 5, so the time left is below
    // this limit from the start.
    tracker.SetMinimumRemainingMinutesToUpdateSeconds(info.titleEnergyInfo.rechargeRateMinutes + 1);
    tracker.Start();
    rechargeTimeLeftText->Object().SetActive(true);
    ShowTimeLeft();
}

void EnergyPanel::ShowTimeLeft() {
    // In the countdown's own words from its first frame, not as a raw clock until its first tick.
    rechargeTimeLeftText->SetText(TimeLocalizer::GetFormattedTime(
        rechargeCountdownTracker->TimeRemaining(), false, TimeLocalizer::PostfixType::NONE, countdownSecondsMinutes));
}

void EnergyPanel::OnTimeRemainingChanged(bool noTimeRemaining) {
    ShowTimeLeft();
    if (noTimeRemaining) {
        PlayerEnergyInfo& info = Energy();
        info.RechargeEnergyAndUpdateRechargingDate(DateTimeTracker::ServerTime);
        if (info.isRecharging) {
            // Only the start date has to be set again; the countdown's length stays as it was
            // given when the tracker was set up.
            rechargeCountdownTracker->SetStartDate(info.rechargingStartDate);
            rechargeCountdownTracker->Start();
        }
    }
    // Hides the time once the recharge above has ended the recharging.
    ShowTimeLeftWhileRecharging();
}

void EnergyPanel::OnRechargeEnergy(int previousValue, PlayerEnergyInfo::Recharge recharge) {
    ShowTimeLeftWhileRecharging();
    if (Energy().IsFull()) StopTracker();
    if (!recharge.animate) {
        ShowCount();
        return;
    }
    // The colour follows the profile's count at once, while the digits may still be counting up
    // from the old value.
    TintForCount(Energy().current);
    energy.Cancel();
    HeaderController* header = HeaderController::instance.Get();
    if (header) {
        header->OverrideHeaderVisibility(recharge.animationHeaderVisibleSeconds,
                                         HeaderController::ShowType::OFFSCREEN_SLIDE_DOWN,
                                         HeaderController::HideType::OFFSCREEN_SLIDE_UP);
    }
    if (AudioManager::instance && energyShowUpAudio) AudioManager::instance->PlayOneShot(energyShowUpAudio);
    const auto from = static_cast<float>(previousValue);
    // From 10 with a recharge of 5, the label counts from 10 to 15 once the first icon lands.
    // Without a header the icons head for the zero vector.
    energy.Fly(from, from + static_cast<float>(recharge.amount), flyFrom, header ? header->enePosition : Vec2{},
               animationFadeOutCurve);
}

void EnergyPanel::OnConsumeEnergy(int /*previousValue*/, PlayerEnergyInfo::Consume /*consume*/) {
    // Cancelled before writing, or a count still running would overwrite the lower number.
    energy.Cancel();
    ShowCount();
    StartRechargingIfPossible();
}

void EnergyPanel::ShowCount() {
    energy.Write(Energy().GetCurrentEnergyFormatted());
    TintForCount(Energy().current);
}

void EnergyPanel::TintForCount(int count) {
    if (!aboveMaxColor || !energy.label) return;
    // The label's own colour is saved before the first tint; read any later, it could already be
    // the above-maximum one.
    if (!ownColor) ownColor = energy.label->color;
    // Only a count over the maximum is tinted: with a maximum of 30, 30 keeps the label's own
    // colour and 31 changes it.
    energy.label->color = count > Energy().Max() ? *aboveMaxColor : *ownColor;
}

void EnergyPanel::OnNotEnoughEnergy() {
    OfferRefills();
}

void EnergyPanel::OfferRefills() {
    // A menu without the refill pop-up has nowhere to send the player.
    if (energyReplenishPopUpScreen) popUpChannel->RequestPush(energyReplenishPopUpScreen);
}

void EnergyPanel::ShowTimeLeftWhileRecharging() {
    rechargeTimeLeftText->Object().SetActive(Energy().isRecharging);
}

void EnergyPanel::StopTracker() {
    if (!rechargeCountdownTracker) return;
    // The listener comes off before the stop, so nothing the tracker reports while stopping
    // reaches the panel. StartRechargingIfPossible adds it back when the stopped tracker is used
    // again.
    rechargeCountdownTracker->OnTimeRemainingChanged.Remove(this);
    rechargeCountdownTracker->Stop();
}

}  // namespace rm
