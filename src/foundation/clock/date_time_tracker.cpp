/*
 * Advances the shared game clock by the time the device clock has moved, then updates every listed
 * countdown against it. The daily and weekly countdowns are ordinary trackers in that list, whose
 * handlers start them again when they run out. The clock moves before the countdowns are
 * processed, so they see the current frame's time.
 */
#include "foundation/clock/date_time_tracker.h"

#include <algorithm>

namespace rm {

void DateTimeTracker::SubscribeCountDownTracker(CountdownTracker& tracker) {
    if (std::ranges::find(countdownTrackers, Ref(tracker)) == countdownTrackers.end()) {
        // Starting a running tracker subscribes it again, and a second entry would update it twice
        // a frame.
        countdownTrackers.emplace_back(tracker);
    }
}

void DateTimeTracker::UnsubscribeCountDownTracker(CountdownTracker& tracker) {
    std::erase(countdownTrackers, Ref(tracker));
}

void DateTimeTracker::ProcessCountdownTrackers() {
    // From the last, so that a tracker that runs out may leave the list without another missing its turn.
    for (std::size_t i = countdownTrackers.size(); i-- > 0;) {
        // One update may take several trackers off the list, leaving the index past its end.
        if (i >= countdownTrackers.size()) continue;
        if (const auto tracker = countdownTrackers[i].Get()) tracker->UpdateTimeRemaining();
    }
    std::erase_if(countdownTrackers, [](const Ref<CountdownTracker>& tracker) { return !tracker; });
}

void DateTimeTracker::OnCreated() {
    // Set first, because starting the two countdowns subscribes them through `instance`.
    instance = this;
    InitializeDailyCountdown();
    InitializeWeeklyCountdown();
    // The first update then adds all the time since the clock's last value.
    lastUtcNow = ServerTime;
}

void DateTimeTracker::OnUpdate() {
    TimeProcessing(Clock::UtcNow());
    ProcessCountdownTrackers();
}

void DateTimeTracker::OnApplicationPaused(bool paused) {
    // The countdowns catch up at the next frame.
    if (!paused) TimeProcessing(Clock::UtcNow());
}

void DateTimeTracker::TimeProcessing(DateTime currentUtcNow) {
    // Only the difference is added, so a shift written into the clock after creation is kept.
    ServerTime += currentUtcNow - lastUtcNow;
    lastUtcNow = currentUtcNow;
}

void DateTimeTracker::InitializeDailyCountdown() {
    // At 18:00 UTC the start is 00:00 of the same day, which leaves 6 hours of the 24, plus the
    // second that `Start` adds.
    dailyHandler = Restart(dailyCountdownTracker, std::chrono::floor<std::chrono::days>(ServerTime), dailyCountdown,
                           dailyHandler, &DateTimeTracker::OnDailyCountdown);
}

void DateTimeTracker::InitializeWeeklyCountdown() {
    using namespace std::chrono;
    const sys_days today = floor<days>(ServerTime);
    // Weekday subtraction gives 0 to 6 days: on a Wednesday the start is 2 days back, on a Sunday
    // 6, and on a Monday it is today.
    weeklyHandler = Restart(weeklyCountdownTracker, today - (weekday(today) - Monday), weeklyCountdown, weeklyHandler,
                            &DateTimeTracker::OnWeeklyCountdown);
}

ListenerId DateTimeTracker::Restart(std::unique_ptr<CountdownTracker>& tracker, DateTime start, TimeSpan countdown,
                                    ListenerId handler, void (DateTimeTracker::*onReport)(bool)) {
    if (!tracker) tracker = std::make_unique<CountdownTracker>();
    tracker->SetStartDate(start);
    tracker->SetCountdown(countdown);
    // Reports at once, and during a restart the old handler is still attached and hears it. A
    // start taken from the current day or week leaves more than a second, so that report is false
    // and does not restart again.
    tracker->Start();
    // Taken off and put back, so that it is there once, after every other listener.
    tracker->OnTimeRemainingChanged.Remove(handler);
    return tracker->OnTimeRemainingChanged.Add(this, onReport);
}

void DateTimeTracker::OnDailyCountdown(bool noTimeRemaining) {
    if (noTimeRemaining) InitializeDailyCountdown();
}

void DateTimeTracker::OnWeeklyCountdown(bool noTimeRemaining) {
    if (noTimeRemaining) InitializeWeeklyCountdown();
}

}  // namespace rm
