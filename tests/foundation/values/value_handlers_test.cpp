/*
 * Checks how two value handlers move a value, at once or over time, and which events they raise on
 * the way. A shared helper logs starts and completions in order and counts the ticks. Ticks follow
 * percentage steps of the tween rather than frames, so the expected count comes from the step size
 * alone.
 */
#include "engine/tween/sequence.h"
#include "foundation/values/incremental_value_handler.h"
#include "foundation/values/progress_value_handler.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class ValueHandlersTest : public EngineTest {
protected:
    template <class Handler>
    void Count(Handler& handler) {
        handler.OnAddValueStart.Add(this, [this] { events.push_back("start"); });
        handler.OnAddValueTickUpdate.Add(this, [this] { ++ticks; });
        handler.OnAddValueComplete.Add(this, [this] { events.push_back("complete"); });
    }

    std::vector<std::string> events;
    int ticks = 0;
};

TEST_F(ValueHandlersTest, ATweenTicksEveryFivePercentAndEndsOnItsValue) {
    IncrementalValueHandler value;
    Count(value);
    value.AddValueTweening(10, 1, false);
    RunFor(0.5);
    EXPECT_GT(value.CurrentValue(), 0);
    EXPECT_LT(value.CurrentValue(), 10);
    RunFor(0.6);
    // The default step of 5 percent gives 100 / 5 = 20 ticks.
    EXPECT_EQ(ticks, 20);
    EXPECT_THAT(events, testing::ElementsAre("start", "complete"));
    EXPECT_EQ(value.CurrentValue(), 10);
}

TEST_F(ValueHandlersTest, AFrameThatJumpsSeveralStepsReportsThemAll) {
    IncrementalValueHandler value;
    value.SetTickIntervalPercent(4);
    Count(value);
    value.AddValueTweening(100, 1, false);
    RunFrames(1, 0.13);
    // One frame of 0.13 s passes the marks at 4, 8 and 12 percent. The whole tween gives 100 / 4 =
    // 25.
    EXPECT_EQ(ticks, 3);
    RunFor(1);
    EXPECT_EQ(ticks, 25);
}

TEST_F(ValueHandlersTest, ASecondTweenJumpsTheFirstToItsEndAndGoesOnFromThere) {
    IncrementalValueHandler value;
    Count(value);
    value.AddValueTweening(10, 1, false);
    RunFor(0.3);
    value.AddValueTweening(5, 1, false);
    // The first tween is finished inside the call, before a frame runs. The second start is raised
    // later, so it is not in the list yet.
    EXPECT_EQ(value.CurrentValue(), 10);
    EXPECT_THAT(events, testing::ElementsAre("start", "complete"));
    RunFor(1.1);
    EXPECT_EQ(value.CurrentValue(), 15);
    EXPECT_THAT(events, testing::ElementsAre("start", "complete", "start", "complete"));
}

TEST_F(ValueHandlersTest, ATweenInAnOuterSequenceIsLeftToIt) {
    IncrementalValueHandler value;
    Count(value);
    Sequence outer = Sequence::Create(this);
    // The tween runs from 0.5 s to 1.5 s, so the value set at 1 s falls in its middle.
    outer.AppendInterval(0.5f).Append(value.AddValueTweening(10, 1, true));
    RunFor(1);
    value.SetValue(3, true);  // Left running: the sequence writes over it.
    RunFor(0.6);
    EXPECT_EQ(value.CurrentValue(), 10);
    EXPECT_EQ(ticks, 20);
}

TEST_F(ValueHandlersTest, ProgressCompletesOnceUntilItFallsBelowTheMaximum) {
    ProgressValueHandler progress;
    int completions = 0;
    progress.OnProgressComplete.Add(this, [&completions] { ++completions; });
    progress.Initialize(90, 100, true);
    // 90 + 20 is held at 100 and completes. Adding 5 to a full value does not; the fall to 50 lets
    // 50 + 60 complete again.
    progress.AddValue(20, false);
    EXPECT_EQ(progress.CurrentValue(), 100);
    EXPECT_EQ(completions, 1);
    progress.AddValue(5, false);
    EXPECT_EQ(completions, 1);
    progress.SetValue(50, false);
    progress.AddValue(60, false);
    EXPECT_EQ(completions, 2);

    progress.SetValue(80, false);
    // Lowering the maximum under the value completes too: 80 is cut to 60.
    progress.SetMaxValue(60);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(progress.CurrentValue(), 60);
    EXPECT_EQ(progress.ProgressNormalized(), 1);
}

TEST_F(ValueHandlersTest, ATweenReachingTheMaximumCompletesItOnce) {
    ProgressValueHandler progress;
    int completions = 0;
    progress.OnProgressComplete.Add(this, [&completions] { ++completions; });
    progress.Initialize(0, 10, true);
    // The gain goes past the maximum, and must still complete it only once.
    progress.AddValueTweening(15, 1, false);
    RunFor(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress.ProgressNormalized(), 1);
}

}  // namespace
}  // namespace rm
