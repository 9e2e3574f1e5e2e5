#pragma once

#include <string>

namespace rm {

/// The analytics event that several screens send alike.
class AnalyticsEventWrapper {
public:
    /// Hard currency spent: on what (a chest's asset name, or "RechargeEnergy"), how many, and for how much, with
    /// the stage the player has reached.
    static void LogHardCurrencySink(int stageId, const std::string& item, int itemQty, int sinkAmount);
};

}  // namespace rm
