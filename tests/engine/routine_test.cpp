/*
 * Checks when routines started on a component resume and what ends them early. The routines of
 * `Actor` append to its `trace` as they go, so a test starts a few, runs frames and reads the
 * order of events from that string. The last test steps a routine by hand instead, with no
 * component and no frames.
 */
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using RoutineTest = EngineTest;

class Actor final : public Component {
public:
    std::string trace;

    Routine Mark(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }
    // The nested routine is taken by value, so it lives in this coroutine's frame for as long as
    // it is awaited.
    Routine Await(Routine nested) {
        trace += '(';
        co_await nested;
        trace += ')';
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
    Routine Quit(std::function<void()> how) {
        co_await NextFrame();
        how();
        // Stopping or destroying from inside does not cut the running step short: it goes on to
        // its next `co_await`, and must not be resumed after that.
        trace += "still here";
        co_await NextFrame();
        ADD_FAILURE() << "Resumed after it had ended";
    }
};

Actor& NewActor() {
    return SceneObject::Create("actor").Add<Actor>();
}

TEST_F(RoutineTest, OnlyScaledWaitsStopWithTheGame) {
    Actor& actor = NewActor();
    actor.Object().SetActive(false);
    actor.StartRoutine(actor.Mark(Seconds(0.1f), 's'));
    actor.StartRoutine(actor.Mark(RealSeconds(0.1f), 'r'));
    actor.StartRoutine(actor.Mark(EndOfFrame(), 'e'));
    actor.StartRoutine(actor.Mark(NextFrame(), 'n'));
    Time::SetScale(0);
    // The object is inactive, yet its routines run. At scale 0 a whole second passes without 's',
    // while the real-time wait of 0.1 s ends; 's' comes only once the scale is back at 1.
    RunFor(1);
    EXPECT_EQ(actor.trace, "ner");
    Time::SetScale(1);
    RunFor(0.15);
    EXPECT_EQ(actor.trace, "ners");
}

TEST_F(RoutineTest, AnErrorEndsItsChainAndNoOther) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Await(actor.Fail()));
    actor.StartRoutine(actor.Mark(NextFrame(), 'n'));
    RunFrames(2);
    // The closing ')' is missing because the exception passes through the awaiting routine as
    // well.
    EXPECT_EQ(actor.trace, "(n");
    ExpectError("tripped");
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    Actor& stopper = NewActor();
    stopper.StartRoutine(stopper.Quit([&] { stopper.StopRoutines(); }));
    const Ref<Actor> victim = NewActor();
    victim->StartRoutine(victim->Quit([&] { Destroy(victim->Object()); }));
    RunFrames(3);
    EXPECT_EQ(stopper.trace, "still here");
    EXPECT_FALSE(victim);
}

TEST_F(RoutineTest, AWaiterGoesOnWhenTheObjectItAwaitsIsDestroyed) {
    Actor& waiter = NewActor();
    Actor& other = NewActor();
    waiter.StartRoutine(waiter.Await(other.Await(other.Mark(Seconds(10), 'x'))));
    Destroy(other.Object());
    RunFrames(2);
    // The ')' arrives within two frames although the inner wait was for ten seconds.
    EXPECT_EQ(waiter.trace, "()");
}

Routine YieldSeven() {
    co_yield 7;
}

TEST_F(RoutineTest, SteppedByHandItShowsWhatItYielded) {
    Routine routine = YieldSeven();
    ASSERT_TRUE(routine.Step());
    EXPECT_THAT(routine.Yielded<int>(), testing::Pointee(7));
    // Asking for a type other than the one yielded gives null, not a conversion.
    EXPECT_FALSE(routine.Yielded<float>());
    EXPECT_FALSE(routine.Step());
}

}  // namespace
}  // namespace rm
