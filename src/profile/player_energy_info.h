#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/title_records.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/time/clock.h"

namespace rm {

/// The energy that starting a stage costs and that comes back over time. It is the client's alone: kept in the
/// player's file and never sent to the back end. Full means `current` at or above the maximum; below it, a recharge
/// interval runs from `rechargingStartDate` on the game clock. Refills may take it above the maximum.
class PlayerEnergyInfo final {
public:
    struct Recharge {
        int amount = 0;
        /// Whether the header animates the gain.
        bool animate = false;
        float animationHeaderVisibleSeconds = 0;
    };

    struct Consume {
        int amount = 0;
        /// The game clock's time of the spend.
        DateTime serverTime{};
    };

    using DailyPurchase = OrderedMap<std::string, std::vector<DateTime>>;

    /// The previous energy and the gain.
    static inline Event<int, Recharge> OnRechargeEnergyValue;
    /// The previous energy and the spend.
    static inline Event<int, Consume> OnConsumeEnergyValue;
    static inline Event<> OnNotEnoughEnergy;
    /// The energy-full reminder on the device, due in the given minutes. The reminders plug in here.
    static inline Event<int> OnScheduleEnergyFullReminder;
    static inline Event<> OnCancelEnergyFullReminder;

    int current = 0;
    DateTime rechargingStartDate{};
    bool isRecharging = false;
    ServerResponseModel::EnergyInfo titleEnergyInfo;
    /// "adPurchase" and "hcPurchase" -> the days' refills used; may be none.
    std::optional<DailyPurchase> dailyPurchase;

    int Max() const { return titleEnergyInfo.max; }
    bool IsFull() const { return current >= Max(); }
    /// "12/30".
    std::string GetCurrentEnergyFormatted() const;

    /// False, with `OnNotEnoughEnergy` and nothing changed, when the energy falls short. A spend below the maximum
    /// starts a recharge unless one runs.
    bool ConsumeEnergy(const Consume& consume);
    /// With `capAtMax` a gain stops at the maximum, and a full counter takes none; without it (bought refills and
    /// rewards) it may pass the maximum. Reaching the maximum stops the recharge.
    void RechargeEnergy(const Recharge& recharge, bool capAtMax, bool dispatchEvent);
    /// The end of an interval: one energy, and the next interval starts at `serverTime`. Reported late, it gives
    /// every whole interval that has passed and keeps the part of the next one already run.
    void RechargeEnergyAndUpdateRechargingDate(DateTime serverTime);
    /// What came back while the game was away; the part of an interval already run carries over.
    void CalculateReplenishedEnergy(DateTime currentDateTime);

    void SetEnergyInfo(const ServerResponseModel::EnergyInfo& info) { titleEnergyInfo = info; }
    void SetEnergyDailyPurchase(std::optional<DailyPurchase> purchases) { dailyPurchase = std::move(purchases); }
    const std::optional<DailyPurchase>& GetDailyPurchase() const { return dailyPurchase; }

    /// The saved members; the title record and the refills are set again at every load.
    template <class F>
    void Fields(F&& field) {
        field("current", current);
        field("rechargingStartDate", rechargingStartDate);
        field("isRecharging", isRecharging);
    }
};

}  // namespace rm
