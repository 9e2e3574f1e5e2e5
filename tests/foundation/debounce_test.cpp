/*
 * Puts one debouncer through bursts of calls and checks which of them ran. Each callback appends
 * its id to a shared list, so a dropped call, a repeated one and a wrong order all show up in the
 * same comparison. The tests move time on by hand between calls, and the length of those gaps
 * against the 0.1 second delay decides whether two calls belong to one burst.
 */
#include "foundation/debounce.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class DebounceTest : public EngineTest {
protected:
    // The scale is static and outlives the fixture, so a test leaving it at 0 would stall the
    // delays of the next one.
    ~DebounceTest() override { Time::SetScale(1); }

    Component& owner = SceneObject::Create("owner").Add<Component>();
    Debounce debounce{owner};
    std::vector<int> calls;

    void Call(int id, DebounceMode mode, float delay = 0.1f) {
        debounce.Execute([this, id] { calls.push_back(id); }, delay, mode);
    }
};

TEST_F(DebounceTest, TrailingRunsTheLastCallOnceItIsQuiet) {
    for (int i = 1; i <= 10; ++i) {
        Call(i, DebounceMode::Trailing);
        RunFor(0.02);
    }
    // The loop's last call is already 0.02 s old, so this makes 0.08 s of quiet, short of 0.1. The
    // next 0.06 makes 0.14, and id 10 runs alone.
    RunFor(0.06);
    EXPECT_THAT(calls, testing::IsEmpty());
    RunFor(0.06);
    EXPECT_THAT(calls, testing::ElementsAre(10));
    RunFor(1);
    EXPECT_THAT(calls, testing::ElementsAre(10));
}

TEST_F(DebounceTest, LeadingRunsTheFirstCallOfEachBurst) {
    Call(1, DebounceMode::Leading);
    EXPECT_THAT(calls, testing::ElementsAre(1));
    RunFor(0.05);
    Call(2, DebounceMode::Leading);
    // Call 2 came 0.05 s into the burst and is dropped; 0.3 s of quiet ends that burst, so call 3
    // runs at once.
    RunFor(0.3);
    Call(3, DebounceMode::Leading);
    EXPECT_THAT(calls, testing::ElementsAre(1, 3));
}

TEST_F(DebounceTest, ForcingCompletesOrCancelsTheBurst) {
    Call(1, DebounceMode::Trailing);
    debounce.ForceCompletion();
    EXPECT_THAT(calls, testing::ElementsAre(1));
    Call(2, DebounceMode::Trailing);
    debounce.ForceCancel();
    RunFor(0.5);
    EXPECT_THAT(calls, testing::ElementsAre(1));
    Call(3, DebounceMode::Trailing);
    RunFor(0.5);
    EXPECT_THAT(calls, testing::ElementsAre(1, 3));
}

TEST_F(DebounceTest, WaitsOutAPauseAndEndsWithItsOwner) {
    Time::SetScale(0);
    Call(1, DebounceMode::Trailing);
    RunFor(1);
    EXPECT_THAT(calls, testing::IsEmpty());
    Time::SetScale(1);
    RunFor(0.2);
    EXPECT_THAT(calls, testing::ElementsAre(1));

    Call(2, DebounceMode::Trailing);
    Destroy(owner.Object());
    RunFor(0.5);
    // A leading call would normally run immediately, so the unchanged list shows that a destroyed
    // owner blocks new calls as well as pending call 2.
    Call(3, DebounceMode::Leading);
    EXPECT_THAT(calls, testing::ElementsAre(1));
}

}  // namespace
}  // namespace rm
