#pragma once

#include "engine/core/event.h"
#include "engine/time/clock.h"

namespace rm {

/// Counts a duration down from a start date on the game clock, while the clock's tracker drives it. It reports through
/// `OnTimeRemainingChanged` as often as what is left needs: each hour while days remain, each minute while hours do,
/// then each second below the threshold, and once, with true, when it runs out. Running out stops it and forgets the
/// start date; a handler may start it again from inside that report.
class CountdownTracker final : public Trackable {
public:
    CountdownTracker() = default;
    ~CountdownTracker() override { Dispose(); }

    /// The argument is "no time remaining".
    Event<bool> OnTimeRemainingChanged;

    TimeSpan Countdown() const { return countdown; }
    DateTime StartDate() const { return startDate; }
    /// As of the last update; negative once it has passed.
    TimeSpan TimeRemaining() const { return timeRemaining; }
    bool NoTimeRemaining() const { return noTimeRemaining; }
    bool IsStopped() const { return isStopped; }
    bool IsInitialized() const { return alreadySetCountdown && alreadySetStartDate; }

    void SetCountdown(TimeSpan value);
    void SetStartDate(DateTime value);
    void SetMinimumRemainingMinutesToUpdateSeconds(int minutes) { minimumRemainingMinutesToUpdateSeconds = minutes; }
    int GetMinimumRemainingMinutesToUpdateSeconds() const { return minimumRemainingMinutesToUpdateSeconds; }

    /// Needs both values and a live `DateTimeTracker`. Moves the start date one second later each time, so that it
    /// runs out at the first update past the whole countdown.
    void Start();
    void Stop();
    /// Goes on from where `Stop` left it; not after running out.
    void Resume();
    void UpdateTimeRemaining();
    /// Leaves the clock's list; nothing else changes.
    void Dispose();

private:
    bool IsDue() const;
    void TimeRemainingEvent();

    TimeSpan countdown{0};
    DateTime startDate{};
    TimeSpan timeRemaining{0};
    TimeSpan lastTimeRemaining{0};
    bool noTimeRemaining = false;
    bool isStopped = true;
    bool alreadySetCountdown = false;
    bool alreadySetStartDate = false;
    int minimumRemainingMinutesToUpdateSeconds = 10;
};

}  // namespace rm
