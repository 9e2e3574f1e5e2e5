#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/clock.h"
#include "foundation/clock/countdown_tracker.h"

namespace rm {

/// Keeps the game clock, which every timed rule reads, and drives the running countdowns. The clock moves on by the
/// device's UTC clock every frame and when the game comes back from the background; a device clock set back sets it
/// back too. It also owns the daily countdown, to the next UTC midnight, and the weekly one, to the next Monday
/// midnight, which start again by themselves. There is one, and the latest one created is `instance`.
class DateTimeTracker final : public Component {
public:
    static inline Ref<DateTimeTracker> instance;
    /// The game clock, from the device's UTC time when the game starts.
    static inline DateTime ServerTime = Clock::UtcNow();

    static constexpr TimeSpan dailyCountdown = std::chrono::hours(24);
    static constexpr TimeSpan weeklyCountdown = std::chrono::hours(168);

    CountdownTracker& DailyCountdownTracker() const { return *dailyCountdownTracker; }
    CountdownTracker& WeeklyCountdownTracker() const { return *weeklyCountdownTracker; }

    /// A tracker is listed once, however often it subscribes.
    void SubscribeCountDownTracker(CountdownTracker& tracker);
    void UnsubscribeCountDownTracker(CountdownTracker& tracker);
    void ProcessCountdownTrackers();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnApplicationPaused(bool paused) override;

    void TimeProcessing(DateTime currentUtcNow);
    void InitializeDailyCountdown();
    void InitializeWeeklyCountdown();
    /// Starts the tracker, made if need be, from `start`, and puts its handler at the end of its listeners.
    ListenerId Restart(std::unique_ptr<CountdownTracker>& tracker, DateTime start, TimeSpan countdown,
                       ListenerId handler, void (DateTimeTracker::*onReport)(bool));
    void OnDailyCountdown(bool noTimeRemaining);
    void OnWeeklyCountdown(bool noTimeRemaining);

    // Before the two trackers, which leave it as they go.
    std::vector<Ref<CountdownTracker>> countdownTrackers;
    std::unique_ptr<CountdownTracker> dailyCountdownTracker;
    std::unique_ptr<CountdownTracker> weeklyCountdownTracker;
    ListenerId dailyHandler{};
    ListenerId weeklyHandler{};
    DateTime lastUtcNow{};
};

}  // namespace rm
