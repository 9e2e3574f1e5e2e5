/*
 * Gives the UTC time from a held moment or from the system clock plus a shift; Advance moves
 * whichever is in use, and Release drops both.
 */
#include "engine/time/clock.h"

namespace rm {

DateTime Clock::UtcNow() {
    if (stopped) return stoppedAt;
    return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()) + shift;
}

void Clock::Stop(DateTime utc) {
    stopped = true;
    stoppedAt = utc;
}

void Clock::Advance(TimeSpan span) {
    if (stopped) {
        stoppedAt += span;
    } else {
        shift += span;
    }
}

void Clock::Release() {
    stopped = false;
    shift = TimeSpan{0};
}

}  // namespace rm
