/*
 * Checks countdowns that run on the game's server time, including the daily and weekly ones. The
 * fixture stops the device clock at a known moment and holds an object whose DateTimeTracker
 * updates the time and the countdowns each frame. A test sets a countdown and a start date, calls
 * Start, lets time pass with Pass and counts the reports through Reports. Clock and ServerTime are
 * static, so the fixture sets both together and releases the clock at the end.
 */
#include "foundation/clock/date_time_tracker.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The time defaults to zero, which gives midnight at the start of the day.
DateTime At(year_month_day day, TimeSpan time = {}) {
    return sys_days(day) + time;
}

class CountdownTest : public EngineTest {
protected:
    CountdownTest() {
        SetNow(At(2025y / January / 8, 10h));
        holder = SceneObject::Create("clock");
        holder->Add<DateTimeTracker>();
    }
    ~CountdownTest() override {
        // The tracker is destroyed and a frame run before the clock is released, so it does not
        // update from the real time.
        Destroy(holder);
        RunFrames();
        Clock::Release();
    }

    /// The device's clock and the game's agree, as they do when the game starts.
    static void SetNow(DateTime now) {
        Clock::Stop(now);
        DateTimeTracker::ServerTime = now;
    }
    // Leaves the new holder without a tracker, so the test adds one itself after the time is set,
    // and it starts from that date.
    void Recreate(DateTime now) {
        Destroy(holder);
        RunFrames();
        SetNow(now);
        holder = SceneObject::Create("clock");
    }

    // The frame is needed after the clock moves, because the tracker takes over the new time and
    // updates the countdowns when it runs.
    void Pass(TimeSpan span) {
        Clock::Advance(span);
        RunFrames();
    }

    /// Counts the reports, by whether they said the time was up.
    struct Reports : Trackable {
        explicit Reports(CountdownTracker& tracker) {
            // One event carries both kinds of report, and its flag picks the counter: true for
            // time up, false for a change in what is left.
            tracker.OnTimeRemainingChanged.Add(this, [this](bool over) { ++(over ? expired : ticks); });
        }
        int ticks = 0;
        int expired = 0;
    };

    Ref<SceneObject> holder;
};

TEST_F(CountdownTest, RunsOutOnceAtTheFirstUpdatePastTheCountdown) {
    CountdownTracker tracker;
    Reports reports(tracker);
    tracker.SetCountdown(10s);
    tracker.SetStartDate(DateTimeTracker::ServerTime);
    tracker.Start();

    Pass(10s);
    EXPECT_EQ(reports.expired, 0) << "Exactly the countdown has passed, not more";
    Pass(500ms);
    EXPECT_EQ(reports.expired, 1);
    EXPECT_TRUE(tracker.IsStopped());
    EXPECT_FALSE(tracker.IsInitialized());
    // A countdown that has run out is stopped, so even an hour more brings no second report.
    Pass(1h);
    EXPECT_EQ(reports.expired, 1);
}

// One step of a countdown: the time left before and after it, whether Start itself reports, and
// whether the step does.
struct Granularity {
    TimeSpan from;
    TimeSpan to;
    bool reportsAtStart;
    bool reports;
};

TEST_F(CountdownTest, ReportsAsOftenAsWhatIsLeftNeeds) {
    const Granularity cases[] = {
        {72h + 30min, 72h + 10min, true, false},             // days left: hours only
        {72h + 30min, 71h + 50min, true, true},              //
        {20h + 30min + 10s, 20h + 29min + 50s, true, true},  // hours left: minutes
        {20h + 30min + 50s, 20h + 30min + 10s, true, false},
        {10min + 30s, 10min + 10s, true, false},  // at the threshold: still minutes
        {10min + 30s, 9min + 59s, true, true},
        {9min + 30s, 9min + 29s, true, true},        // below it: seconds
        {5min + 500ms, 5min + 100ms, false, false},  // S = S' = 0 at the start
        {5min + 500ms, 4min + 59s + 500ms, false, true},
    };
    for (const Granularity& step : cases) {
        SCOPED_TRACE(fmt::format("{} s to {} s", duration_cast<seconds>(step.from).count(),
                                 duration_cast<seconds>(step.to).count()));
        CountdownTracker tracker;
        Reports reports(tracker);
        tracker.SetCountdown(step.from);
        // Start moves the start date one second on. Setting it a second early makes it equal to
        // the present, so exactly step.from is left.
        tracker.SetStartDate(DateTimeTracker::ServerTime - 1s);
        tracker.Start();
        EXPECT_EQ(reports.ticks, step.reportsAtStart ? 1 : 0);
        // Moves the server time directly and updates by hand, so no frame comes between the two
        // counts. From 20h 30min 10s to 20h 29min 50s, for instance, is 20 seconds, but the minute
        // changes from 30 to 29 and that is reported.
        DateTimeTracker::ServerTime += step.from - step.to;
        tracker.UpdateTimeRemaining();
        EXPECT_EQ(reports.ticks, (step.reportsAtStart ? 1 : 0) + (step.reports ? 1 : 0));
        tracker.Dispose();
    }
}

TEST_F(CountdownTest, TheDailyCountdownStartsTheNewDayInsideItsLastReport) {
    // Two seconds before midnight, so the three seconds passed below end one second into 9
    // January.
    Recreate(At(2025y / January / 8, 23h + 59min + 58s));
    CountdownTracker& daily = holder->Add<DateTimeTracker>().DailyCountdownTracker();
    Reports reports(daily);

    Pass(3s);
    EXPECT_EQ(reports.expired, 1);
    // The tracker is already running again when the frame ends, with midnight plus the second that
    // Start adds as its start date.
    EXPECT_FALSE(daily.IsStopped());
    EXPECT_EQ(daily.StartDate(), At(2025y / January / 9, 1s));
    Pass(24h);
    EXPECT_EQ(reports.expired, 2);
}

// Whatever the hour, the start is midnight of the latest Monday plus one second. 1 January 2025
// was a Wednesday, so its week reaches back into the previous year.
TEST_F(CountdownTest, TheWeekStartsOnTheLatestMonday) {
    const std::pair<year_month_day, year_month_day> cases[] = {
        {2025y / January / 6, 2025y / January / 6},   // a Monday
        {2025y / January / 12, 2025y / January / 6},  // a Sunday
        {2025y / January / 1, 2024y / December / 30},
    };
    for (const auto& [today, monday] : cases) {
        Recreate(At(today, 15h));
        EXPECT_EQ(holder->Add<DateTimeTracker>().WeeklyCountdownTracker().StartDate(), At(monday, 1s));
    }
}

TEST_F(CountdownTest, StartStopAndResumeKeepTheirRules) {
    CountdownTracker tracker;
    // Starting without a countdown and a start date logs an error and leaves the tracker stopped.
    tracker.Start();
    ExpectError("please call 'SetCountdown' and 'SetStartDate'");
    EXPECT_TRUE(tracker.IsStopped());

    const DateTime start = DateTimeTracker::ServerTime;
    tracker.SetCountdown(1h);
    tracker.SetStartDate(start);
    tracker.Start();
    tracker.Start();
    EXPECT_EQ(tracker.StartDate(), start + 2s) << "Each start moves the start date on";

    tracker.Stop();
    Pass(10min);
    // Unlike Start, Resume leaves the start date alone, so the ten minutes spent stopped count
    // against the hour.
    tracker.Resume();
    EXPECT_FALSE(tracker.IsStopped());
    EXPECT_EQ(tracker.StartDate(), start + 2s);

    Pass(2h);
    ASSERT_TRUE(tracker.NoTimeRemaining());
    tracker.Resume();
    EXPECT_TRUE(tracker.IsStopped()) << "Ran out, so it needs a new start date";
    // A new start date alone does not revive a countdown that ran out; Resume still refuses.
    tracker.SetStartDate(DateTimeTracker::ServerTime);
    tracker.Resume();
    EXPECT_TRUE(tracker.IsStopped()) << "Ran out, so it needs Start";
}

TEST_F(CountdownTest, TrackersThatRunOutTogetherAllReport) {
    CountdownTracker first, second, third;
    Reports a(first), b(second), c(third);
    for (CountdownTracker* tracker : {&first, &second, &third}) {
        tracker->SetCountdown(5s);
        tracker->SetStartDate(DateTimeTracker::ServerTime);
        tracker->Start();
    }
    // All three run out within one update, so a tracker that stops must not cause another to be
    // passed over.
    Pass(6s);
    EXPECT_EQ(a.expired + b.expired + c.expired, 3);
}

TEST_F(CountdownTest, TheClockFollowsTheDeviceEvenBackwards) {
    const DateTime before = DateTimeTracker::ServerTime;
    Pass(90s);
    EXPECT_EQ(DateTimeTracker::ServerTime, before + 90s);
    // A device clock set back an hour takes the server time back with it.
    Pass(-1h);
    EXPECT_EQ(DateTimeTracker::ServerTime, before + 90s - 1h);
}

}  // namespace
}  // namespace rm
