#pragma once

#include <cstdint>

namespace rm {

/// The day and night that a run crosses. So far this holds the stages of a day, which the day planning and every
/// stage event share; the cycle that walks through them and hands each point over to an event comes with the stage
/// controller.
class DayNightCycleSystem {
public:
    /// Authored by number; None is no stage at all.
    enum class DayStage : std::int32_t { None = 0, Morning = 1, Afternoon = 2, Evening = 3, Night = 4 };
};

}  // namespace rm
