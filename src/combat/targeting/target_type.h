#pragma once

#include <cstdint>

namespace rm {

/// How a skill or the gun picks one target among those in range. The numbers are authored data.
enum class TargetType : std::int32_t {
    Random = 0,
    /// Nearest to the finder.
    Closest = 1,
    /// Least current health.
    LowestHP = 2,
    /// Greatest maximum health.
    HighestHP = 3,
    /// The hero.
    Self = 4,
};

}  // namespace rm
