#include "foundation/clock/date_time_tracker.h"

#include <algorithm>

namespace rm {

void DateTimeTracker::SubscribeCountDownTracker(CountdownTracker& tracker) {
    if (std::ranges::find(countdownTrackers, Ref(tracker)) == countdownTrackers.end()) {
        countdownTrackers.emplace_back(tracker);
    }
}

void DateTimeTracker::UnsubscribeCountDownTracker(CountdownTracker& tracker) {
    std::erase(countdownTrackers, Ref(tracker));
}

void DateTimeTracker::ProcessCountdownTrackers() {
    // From the last, so that a tracker that runs out may leave the list without another missing its turn.
    for (std::size_t i = countdownTrackers.size(); i-- > 0;) {
        if (i >= countdownTrackers.size()) continue;
        if (const auto tracker = countdownTrackers[i].Get()) tracker->UpdateTimeRemaining();
    }
    std::erase_if(countdownTrackers, [](const Ref<CountdownTracker>& tracker) { return !tracker; });
}

void DateTimeTracker::OnCreated() {
    instance = this;
    InitializeDailyCountdown();
    InitializeWeeklyCountdown();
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
    ServerTime += currentUtcNow - lastUtcNow;
    lastUtcNow = currentUtcNow;
}

void DateTimeTracker::InitializeDailyCountdown() {
    if (!dailyCountdownTracker) dailyCountdownTracker = std::make_unique<CountdownTracker>();
    dailyCountdownTracker->SetStartDate(std::chrono::floor<std::chrono::days>(ServerTime));
    dailyCountdownTracker->SetCountdown(dailyCountdown);
    dailyCountdownTracker->Start();
    dailyCountdownTracker->OnTimeRemainingChanged.Remove(dailyHandler);
    dailyHandler = dailyCountdownTracker->OnTimeRemainingChanged.Add(this, &DateTimeTracker::OnDailyCountdown);
}

void DateTimeTracker::InitializeWeeklyCountdown() {
    using namespace std::chrono;
    const sys_days today = floor<days>(ServerTime);
    const sys_days monday = today - (weekday(today) - Monday);
    if (!weeklyCountdownTracker) weeklyCountdownTracker = std::make_unique<CountdownTracker>();
    weeklyCountdownTracker->SetStartDate(monday);
    weeklyCountdownTracker->SetCountdown(weeklyCountdown);
    weeklyCountdownTracker->Start();
    weeklyCountdownTracker->OnTimeRemainingChanged.Remove(weeklyHandler);
    weeklyHandler = weeklyCountdownTracker->OnTimeRemainingChanged.Add(this, &DateTimeTracker::OnWeeklyCountdown);
}

void DateTimeTracker::OnDailyCountdown(bool noTimeRemaining) {
    if (noTimeRemaining) InitializeDailyCountdown();
}

void DateTimeTracker::OnWeeklyCountdown(bool noTimeRemaining) {
    if (noTimeRemaining) InitializeWeeklyCountdown();
}

}  // namespace rm
