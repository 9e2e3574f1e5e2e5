/*
 * Exercises a static action queue that gathers coroutines for a short window, then starts them by
 * ascending order number. The small coroutines append to a shared trace when the executor steps
 * them, while the fixture logs start and completion events, so the tests can compare what ran with
 * what was announced. Requests are refused from the moment a run starts until it finishes, and an
 * action that yields manual completion holds the rest back until its id is completed or the queue
 * is reset.
 */
#include "foundation/sequential_action_executor.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Executor = SequentialActionExecutor;

Routine Mark(std::string* trace, std::string id) {
    *trace += id;
    // Makes the function a coroutine, so the id is appended when the executor steps it, not when
    // the test calls it.
    co_return;
}

Routine WaitForScreen(std::string* trace, std::string id) {
    *trace += id;
    co_yield Executor::CompletionType::MANUAL_COMPLETION;
    *trace += "resumed";
}

Routine WaitAWhile(std::string* trace) {
    *trace += "w";
    co_await Seconds(0.1f);
    *trace += "resumed";
}

Routine Fail(std::string* trace) {
    *trace += "f";
    throw std::runtime_error("the announcement broke");
    // Never reached, but without it this would be a plain function that throws at the call, before
    // the executor could catch anything.
    co_return;
}

class ActionQueueTest : public EngineTest {
protected:
    ActionQueueTest() {
        // A start logs "<a" and a completion "a>", so one finished action reads "<aa>" and a
        // hanging one stays "<b".
        Executor::OnStartExecutingFunction.Add(this, [this](const std::string& id) { events += "<" + id; });
        Executor::OnCompleteExecutingFunction.Add(this, [this](const std::string& id) { events += id + ">"; });
    }
    // The queue is static, so a hanging action or open window would otherwise carry over into the
    // next test.
    ~ActionQueueTest() override { Executor::ResetState(); }

    /// Past the end of the frame and the 0.2 s of real time that follow.
    void CloseTheWindow() { RunFor(0.3); }

    std::string trace;
    std::string events;
};

TEST_F(ActionQueueTest, PlaysTheWindowsRequestsByOrderThenRefusesLateOnes) {
    EXPECT_TRUE(Executor::TryExecute(Mark(&trace, "c"), 150, "c"));
    EXPECT_TRUE(Executor::TryExecute(Mark(&trace, "a"), 65, "a"));
    RunFor(0.1);
    EXPECT_TRUE(Executor::TryExecute(Mark(&trace, "d"), 1000, "d"));
    // Ties keep arrival order: a and b share 65, so a plays first, then b holds back c (150) and d
    // (1000).
    EXPECT_TRUE(Executor::TryExecute(WaitForScreen(&trace, "b"), 65, "b"));
    EXPECT_EQ(trace, "");
    CloseTheWindow();
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(events, "<aa><b");

    EXPECT_FALSE(Executor::TryExecute(Mark(&trace, "late"), 1, "late"));
    ExpectError("Tried to execute a function with id 'late' but the entrance is locked");

    Executor::ManualComplete("b");
    EXPECT_EQ(trace, "abcd") << "The rest of the run plays within the completion";
    EXPECT_EQ(events, "<aa><bb><cc><dd>");
    CloseTheWindow();
    EXPECT_EQ(trace, "abcd");
}

TEST_F(ActionQueueTest, OnlyTheFirstStepOfAnActionRuns) {
    Executor::TryExecute(WaitAWhile(&trace), 1, "wait");
    Executor::TryExecute(WaitForScreen(&trace, "s"), 2, "screen");
    CloseTheWindow();
    EXPECT_EQ(trace, "ws");
    Executor::ManualComplete("screen");
    // Well past the 0.1 s wait, so a resumed coroutine would have shown in the trace by now.
    RunFor(1);
    EXPECT_EQ(trace, "ws");

    Executor::TryExecute(Mark(&trace, "again"), 5, "again");
    CloseTheWindow();
    EXPECT_EQ(trace, "wsagain") << "A finished run opens the entrance again";
}

TEST_F(ActionQueueTest, AFailingActionIsReportedAndTheRunGoesOn) {
    Executor::TryExecute(Fail(&trace), 1, "broken");
    Executor::TryExecute(Mark(&trace, "m"), 2, "next");
    CloseTheWindow();
    EXPECT_EQ(trace, "fm");
    EXPECT_EQ(events, "<brokenbroken><nextnext>");
    ExpectError("the announcement broke");
}

TEST_F(ActionQueueTest, AWrongCompletionChangesNothing) {
    Executor::ManualComplete("nothing");
    ExpectError("No functions are hanging");
    Executor::TryExecute(WaitForScreen(&trace, "s"), 2, "screen");
    Executor::TryExecute(Mark(&trace, "m"), 3, "next");
    CloseTheWindow();
    // Ids are compared with case, so "Screen" leaves "screen" hanging.
    Executor::ManualComplete("Screen");
    ExpectError("The ID argument id 'Screen' is not the same as the current hanging function id 'screen'");
    EXPECT_EQ(trace, "s");
    Executor::ManualComplete("screen");
    EXPECT_EQ(trace, "sm");
}

TEST_F(ActionQueueTest, AResetFreesAQueueWhoseScreenIsGone) {
    Executor::TryExecute(WaitForScreen(&trace, "s"), 2, "screen");
    CloseTheWindow();
    // The scene loader resets once the scene that held the screen is unloaded.
    Executor::ResetState();
    EXPECT_TRUE(Executor::TryExecute(Mark(&trace, "m"), 3, "next"));
    CloseTheWindow();
    EXPECT_EQ(trace, "sm");
}

TEST_F(ActionQueueTest, AResetDuringTheWindowEndsItsTimerToo) {
    Executor::TryExecute(Mark(&trace, "dropped"), 1, "dropped");
    RunFor(0.15);
    Executor::ResetState();
    Executor::TryExecute(Mark(&trace, "kept"), 1, "kept");
    Executor::TryExecute(Mark(&trace, "joined"), 2, "joined");
    // That is 0.25 s since the first request but only 0.1 s into the new window, which therefore
    // still accepts "later".
    RunFor(0.1);
    EXPECT_EQ(trace, "") << "The first window's timer would have closed the new window here";
    Executor::TryExecute(Mark(&trace, "later"), 3, "later");
    CloseTheWindow();
    EXPECT_EQ(trace, "keptjoinedlater");
}

}  // namespace
}  // namespace rm
