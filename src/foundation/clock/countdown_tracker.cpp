/*
 * Works out what is left of a countdown from the game clock and reports it only when a unit that
 * matters has changed. `Start` lists the tracker with the clock, which then calls
 * `UpdateTimeRemaining` every frame; that compares the new remainder with the last one reported.
 * Running out takes the tracker off the list again.
 */
#include "foundation/clock/countdown_tracker.h"

#include "engine/core/log.h"
#include "foundation/clock/date_time_tracker.h"

namespace rm {
namespace {

/// The whole days, hours, minutes and seconds of a span, all with its sign.
struct Parts {
    // A span of 90061 seconds becomes 1 day, 1 hour, 1 minute and 1 second. Fractions are cut off,
    // so 0.9 seconds left already counts as over.
    explicit Parts(TimeSpan span) {
        using namespace std::chrono;
        days = static_cast<int>(duration_cast<std::chrono::days>(span).count());
        hours = static_cast<int>(duration_cast<std::chrono::hours>(span).count() % 24);
        minutes = static_cast<int>(duration_cast<std::chrono::minutes>(span).count() % 60);
        seconds = static_cast<int>(duration_cast<std::chrono::seconds>(span).count() % 60);
    }
    bool IsOver() const { return days <= 0 && hours <= 0 && minutes <= 0 && seconds <= 0; }

    int days, hours, minutes, seconds;
};

}  // namespace

void CountdownTracker::SetCountdown(TimeSpan value) {
    countdown = value;
    alreadySetCountdown = true;
}

void CountdownTracker::SetStartDate(DateTime value) {
    startDate = value;
    alreadySetStartDate = true;
}

void CountdownTracker::Start() {
    if (!IsInitialized()) {
        Log::Error("Before Starting the countdown, please call 'SetCountdown' and 'SetStartDate'");
        return;
    }
    // Zero differs from any remainder of a second or more, so the update below always reports at
    // once.
    lastTimeRemaining = TimeSpan{0};
    noTimeRemaining = false;
    isStopped = false;
    // Listed before the first update, which may run out and take the tracker off; the other way
    // round, a finished tracker would stay listed.
    DateTimeTracker::instance->SubscribeCountDownTracker(*this);
    // Makes up for the cut-off fraction: ten seconds after the original start of a 10-second
    // countdown, one whole second is left, and it is over just after that.
    startDate += std::chrono::seconds(1);
    UpdateTimeRemaining();
}

void CountdownTracker::Stop() {
    if (!IsInitialized() || isStopped) return;
    isStopped = true;
    Dispose();
}

void CountdownTracker::Resume() {
    if (!IsInitialized() || !isStopped) return;
    if (noTimeRemaining) {
        Log::Warning("Can't Resume if there is no time remaining. Should call Start instead.");
        return;
    }
    isStopped = false;
    DateTimeTracker::instance->SubscribeCountDownTracker(*this);
}

void CountdownTracker::UpdateTimeRemaining() {
    if (!IsInitialized() || noTimeRemaining || isStopped) return;
    // Computed afresh from the clock, so skipped frames cost nothing, and time spent stopped still
    // counts as elapsed after `Resume`.
    timeRemaining = countdown - (DateTimeTracker::ServerTime - startDate);
    if (!IsDue()) return;
    TimeRemainingEvent();
    lastTimeRemaining = timeRemaining;
}

void CountdownTracker::Dispose() {
    if (const auto tracker = DateTimeTracker::instance.Get()) tracker->UnsubscribeCountDownTracker(*this);
}

bool CountdownTracker::IsDue() const {
    const Parts now(timeRemaining);
    const Parts last(lastTimeRemaining);
    if (now.days > 0) return now.days != last.days || now.hours != last.hours;
    if (now.hours > 0) return now.hours != last.hours || now.minutes != last.minutes;
    // With a threshold of 10, 12:30 left waits for the minute to change, while 9:59 falls through
    // and reports every second.
    if (now.minutes > 0 && now.minutes >= minimumRemainingMinutesToUpdateSeconds) return now.minutes != last.minutes;
    if (now.minutes > 0 || now.seconds > 0) return now.seconds != last.seconds;
    return true;
}

void CountdownTracker::TimeRemainingEvent() {
    const bool ranOut = Parts(timeRemaining).IsOver();
    noTimeRemaining = ranOut;
    OnTimeRemainingChanged.Raise(ranOut);
    // Read again after the report: a handler that called `Start` has cleared the flag, and
    // stopping now would end the new countdown.
    if (noTimeRemaining) {
        Stop();
        alreadySetStartDate = false;
    }
}

}  // namespace rm
