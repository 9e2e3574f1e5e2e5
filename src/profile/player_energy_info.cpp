#include "profile/player_energy_info.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "items/amounts.h"

namespace rm {

namespace {

// A spend leaving more than this is too far from empty to be worth a reminder.
constexpr int reminderBelow = 20;

using Minutes = std::chrono::duration<double, std::ratio<60>>;

}  // namespace

std::string PlayerEnergyInfo::GetCurrentEnergyFormatted() const {
    return fmt::format("{0}/{1}", current, Max());
}

bool PlayerEnergyInfo::ConsumeEnergy(const Consume& consume) {
    const int previous = current;
    const long long left = static_cast<long long>(current) - consume.amount;
    if (left < 0) {
        OnNotEnoughEnergy.Raise();
        return false;
    }
    current = static_cast<int>(left);
    if (!isRecharging && current < Max()) {
        rechargingStartDate = consume.serverTime;
        isRecharging = true;
        if (current < reminderBelow) {
            OnScheduleEnergyFullReminder.Raise((Max() - current) * titleEnergyInfo.rechargeRateMinutes);
        }
    }
    OnConsumeEnergyValue.Raise(previous, consume);
    return true;
}

void PlayerEnergyInfo::RechargeEnergy(const Recharge& recharge, bool capAtMax, bool dispatchEvent) {
    if (recharge.amount <= 0) return;
    const int previous = current;
    if (capAtMax) {
        if (current >= Max()) return;
        current = AddAmounts(current, recharge.amount);
        if (current >= Max()) {
            current = Max();
            isRecharging = false;
            OnCancelEnergyFullReminder.Raise();
        }
    } else {
        current = AddAmounts(current, recharge.amount);
        if (current >= Max()) {
            isRecharging = false;
            OnCancelEnergyFullReminder.Raise();
        }
    }
    if (dispatchEvent && current != previous) OnRechargeEnergyValue.Raise(previous, recharge);
}

void PlayerEnergyInfo::RechargeEnergyAndUpdateRechargingDate(DateTime serverTime) {
    // The countdown may report long after the interval ended, when the game comes back from the background: every
    // whole interval since the start counts, and the part of the next one already run carries over.
    const int rate = titleEnergyInfo.rechargeRateMinutes;
    const double elapsed = Minutes(serverTime - rechargingStartDate).count();
    if (rate <= 0 || elapsed < 2.0 * rate) {
        rechargingStartDate = serverTime;
        RechargeEnergy({.amount = 1}, true, true);
        return;
    }
    rechargingStartDate = serverTime - std::chrono::round<TimeSpan>(Minutes(std::fmod(elapsed, rate)));
    const double intervals = std::floor(elapsed / rate);
    const int amount =
        intervals >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(intervals);
    RechargeEnergy({.amount = amount}, true, true);
}

void PlayerEnergyInfo::CalculateReplenishedEnergy(DateTime currentDateTime) {
    if (current >= Max()) {
        OnCancelEnergyFullReminder.Raise();
        return;
    }
    const int rate = titleEnergyInfo.rechargeRateMinutes;
    if (rate <= 0) {
        // Every interval would be empty; no energy can come back, and the start date must stay a date.
        Log::Error("The energy recharge rate is {} minutes; nothing is recharged", rate);
        return;
    }
    const double elapsed = Minutes(currentDateTime - rechargingStartDate).count();
    rechargingStartDate = currentDateTime - std::chrono::round<TimeSpan>(Minutes(std::fmod(elapsed, rate)));
    const float gained = std::floor(static_cast<float>(elapsed) / static_cast<float>(rate));
    if (gained < 1) return;
    RechargeEnergy({.amount = gained >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(gained)},
                   true, true);
}

}  // namespace rm
