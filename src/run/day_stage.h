#pragma once

#include <cstdint>

namespace rm {

/// The stages of a day, authored by number; None is no stage at all. Known to most code as
/// `DayNightCycleSystem::DayStage`.
enum class DayStage : std::int32_t { None = 0, Morning = 1, Afternoon = 2, Evening = 3, Night = 4 };

}  // namespace rm
