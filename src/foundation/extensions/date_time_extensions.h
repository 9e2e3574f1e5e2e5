#pragma once

#include "engine/time/clock.h"

namespace rm {

namespace DateTimeExtensions {

/// The ISO 8601 week, 1 to 53. The year is not given: the last days of December may be week 1.
int GetIso8601WeekOfYear(DateTime date);

}  // namespace DateTimeExtensions

namespace TimeSpanExtensions {

/// What is left of `timeSpan` begun at `startDate`; negative once it has passed.
constexpr TimeSpan GetTimeRemaining(TimeSpan timeSpan, DateTime startDate, DateTime now) {
    return timeSpan - (now - startDate);
}

}  // namespace TimeSpanExtensions
}  // namespace rm
