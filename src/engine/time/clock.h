#pragma once

#include <chrono>
#include <cstdint>

namespace rm {

/// A length of time in the game's calendar unit, 100 ns ticks: a nanosecond count would overflow before year 1.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment on the UTC calendar, counted in ticks from the Unix epoch. Covers years 1 to 9999.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The calendar clocks. They follow the device unless a test has stopped them, so that dates can be moved at will.
class Clock {
public:
    static DateTime UtcNow();
    /// The device's wall clock, which the device places by its offset from UTC.
    static DateTime LocalNow() { return UtcNow() + localOffset; }
    static void SetLocalOffset(TimeSpan offset) { localOffset = offset; }

    /// Stops the clocks at `utc`, where they stay until moved or released.
    static void Stop(DateTime utc);
    /// Moves the clocks on; a stopped clock stays stopped at the new moment.
    static void Advance(TimeSpan span);
    /// Goes back to following the device.
    static void Release();

private:
    static inline TimeSpan localOffset{0};
    static inline TimeSpan shift{0};
    static inline bool stopped = false;
    static inline DateTime stoppedAt{};
};

}  // namespace rm
