/*
 * Drives tweens, sequences, eases and curves through simulated frames and checks values, callback
 * order and lifetimes. The fixture slides its own float and traces callbacks by name, so a test
 * can compare a whole history at once. Creating a tween only registers it: values move when a
 * frame's tween pass runs, at 60 frames a second here, though a handle's Complete and Restart act
 * at once. Handles may outlive their tween, and a tween ends when its owner is destroyed, which
 * many of these tests provoke at awkward moments.
 */
#include "engine/anim/curve.h"
#include "engine/audio/audio_source.h"
#include "engine/routine/routines.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class TweenTest : public EngineTest {
protected:
    // The time scale is global. Resetting it here keeps a test that stops time from freezing the
    // tests after it.
    ~TweenTest() override { Time::SetScale(1); }

    /// A linear tween of `value` owned by the test.
    Tween Slide(float end, float duration) {
        // The fixture is the owner, and the getter is called when the tween begins, not here.
        // Setting `value` before that changes where the slide starts from.
        return Tween::To<float>(
                   this, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// Records every callback of `tween` under `name`.
    Tween Traced(Tween tween, const std::string& name) {
        // The lambdas copy `name`, since they run long after the argument has gone. The handle
        // that comes back is for the same tween, so it can still be controlled or appended.
        return tween.OnStart([=, this] { trace.push_back(name + " start"); })
            .OnStepComplete([=, this] { trace.push_back(name + " step"); })
            .OnComplete([=, this] { trace.push_back(name + " complete"); })
            .OnKill([=, this] { trace.push_back(name + " kill"); });
    }

    float value = 0;
    std::vector<std::string> trace;
};

/// Has what the tweens of images, masks, sounds and cameras look for.
class Swatch final : public Component, public Tintable {
public:
    Color Tint() const override { return color; }
    void SetTint(Color value) override { color = value; }
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }

    Color color = Color::White();
    float fillAmount = 0;
    Insets insets;
    float volume = 1;
    float size = 5;
};

TEST(Ease, EveryEaseRunsFromStartToEndAndTheFamiliesKeepTheirShape) {
    // Walks the enum by number up to InOutFlash, so an ease declared after that one is not
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << e;
    }
    // OutQuad is 1 - (1 - 0.5)^2 = 0.75, and InCubic is 0.5^3 = 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuint, 0.5f), 0.5f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    // The optional third argument sets how far the ease overshoots, and 3 goes further than the
    // default.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 3), Evaluate(Ease::OutBack, 0.7f));
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f), 1);
    // Given 2, the flash reaches the end value halfway and is back at the start when it finishes,
    // unlike the default tested in the loop above.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f, 2), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 1, 2), 0);
}

TEST(CurveTest, KeysInterpolateByTheirTangentsAndHoldOutsideTheirSpan) {
    // The keys are given out of order on purpose: the curve has to sort them by time before it can
    // evaluate.
    const Curve linear = Curve::Through({{1, 10}, {0, 0}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 10);
    // A step holds the earlier key's value right up to the next key and takes the new value
    // exactly on it.
    const Curve step = Curve::Through({{0, 1}, {1, 5}}, Curve::Shape::Step);
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
    // Flat tangents ease in and out; a steep one overshoots.
    const Curve flat({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_LT(flat.Evaluate(0.1f), 0.1f);
    // The last number is the tangent leaving the first key. On a cubic Hermite segment at 0.4, the
    // rise gives 0.352 and the tangent 6 * 0.144, together about 1.22, above the end value.
    const Curve steep({{0, 0, 0, 6}, {1, 1}});
    EXPECT_GT(steep.Evaluate(0.4f), 1);
    EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
}

TEST_F(TweenTest, ItStillPlaysInItsLastUpdateWhichPrecedesItsCompletion) {
    Tween tween = Traced(Slide(1, 0.05f), "t");
    tween.OnUpdate([&] { trace.push_back(tween.IsPlaying() ? "update playing" : "update stopped"); });
    // Three frames at 60 a second are exactly the 0.05 s of the tween, so the third update is also
    // the last. IsPlaying must still be true in it.
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("t start", "update playing", "update playing", "update playing", "t step",
                                   "t complete", "t kill"));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ItReadsItsStartWhenItBeginsAfterItsDelay) {
    Tween tween = Slide(10, 0.1f).SetDelay(0.1f);
    RunFrames(3);
    // Three frames are 0.05 s of the 0.1 s delay, so the tween has not begun and this change comes
    // before it reads its start.
    value = 5;
    RunFor(0.2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_NEAR(Slide(20, 1).Duration(), 1, 1e-6);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AtTimeScaleZeroAScaledTweenDoesNotEvenStart) {
    Time::SetScale(0);
    bool started = false;
    Slide(1, 0.1f).OnStart([&] { started = true; });
    float real = 0;
    // Unscaled time goes on while the scale is 0, so this one finishes as the scaled one waits.
    // Its setter writes to a local, which stays alive until the tween is done.
    Tween::To<float>(this, [] { return 0.0f; }, [&](float v) { real = v; }, 1, 0.1f).SetUnscaled();
    RunFor(0.5);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(real, 1);
    Time::SetScale(1);
    RunFrames();
    EXPECT_TRUE(started);
}

TEST_F(TweenTest, ADurationOfZeroOrLessCompletesAtItsFirstUpdate) {
    for (const float duration : {0.0f, -1.0f}) {
        trace.clear();
        value = 0;
        Traced(Slide(3, duration), "t");
        // Even a tween with no duration leaves the value alone when it is made. Start, step,
        // completion and kill then all happen within the first frame.
        EXPECT_FLOAT_EQ(value, 0) << "Nothing happens before the tween pass";
        RunFrames();
        EXPECT_FLOAT_EQ(value, 3);
        EXPECT_THAT(trace, ElementsAre("t start", "t step", "t complete", "t kill"));
    }
}

TEST_F(TweenTest, LoopsRestartYoyoOrCarryOn) {
    struct Case {
        LoopType type;
        float expected;
    };
    for (const auto [type, expected] :
         {Case{LoopType::Restart, 5}, Case{LoopType::Yoyo, 5}, Case{LoopType::Incremental, 25}}) {
        value = 0;
        int steps = 0;
        Slide(10, 0.2f).SetLoops(3, type).OnStepComplete([&] { ++steps; });
        // Half a second is two and a half loops of 0.2 s. Restart and Yoyo are both halfway
        // through a forward loop, at 5, while Incremental has 10 + 10 behind it and shows 25.
        RunFor(0.5);
        EXPECT_NEAR(value, expected, 1e-3) << static_cast<int>(type);
        RunFor(0.2);
        EXPECT_NEAR(value, type == LoopType::Incremental ? 30 : 10, 1e-3);
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(TweenTest, AnEndlessTweenLoopsUntilCompletedAtTheEndOfItsLoop) {
    Tween tween = Slide(10, 0.1f).SetLoops(Tween::endless, LoopType::Yoyo);
    RunFor(1.05);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_EQ(tween.CompletedLoops(), 10);
    // Passing false leaves finished loops out, so this is the share of the current loop alone.
    EXPECT_NEAR(tween.ElapsedFraction(false), 0.5f, 1e-3);
    // An endless tween has no last loop to jump to, so completing it goes to the end of the loop
    // it is in.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10) << "The eleventh loop goes forwards, like the first";
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, HandleControlsPauseRestartCompleteAndGoStaleHarmlessly) {
    Tween tween = Traced(Slide(10, 1), "t");
    RunFor(0.5);
    tween.Pause();
    RunFor(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_NEAR(tween.ElapsedFraction(), 0.5f, 1e-3);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Writes the start value back immediately, before any frame. The trace further down holds one
    // "t start", so a restart does not announce the start again.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    RunFor(0.25);
    EXPECT_NEAR(value, 2.5f, 1e-3);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_THAT(trace, ElementsAre("t start", "t step", "t complete", "t kill"));

    RunFrames();
    // The tween has ended, so from here on the handle refers to nothing. Every call must be
    // ignored, the chained setters must still return something to chain on, and the duration reads
    // 0.
    tween.Kill();
    tween.Restart();
    tween.SetEase(Ease::InQuad).SetLoops(2).OnComplete([] { ADD_FAILURE(); });
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.Duration(), 0);
}

TEST_F(TweenTest, KillingByTargetSparesTweensInsideASequence) {
    auto& object = SceneObject::Create("target");
    const Tween alone = Tween::MoveLocalX(object, 5, 1);
    const Tween nested = Tween::Scale(object, 2, 1);
    // The sequence's handle is dropped at once, but the sequence plays on, since it is not the
    // handle that keeps it alive.
    Sequence::Create(this).Append(nested);
    RunFrames();
    // The count of 1 is the lone tween. The nested one has the same target but is run by its
    // sequence, so it carries on to a scale of 2.
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_FALSE(alone.IsActive());
    RunFor(1);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 2);
    Destroy(object);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedMidFlightEndsSilently) {
    auto& doomed = SceneObject::Create("doomed");
    auto& survivor = SceneObject::Create("survivor");
    const Tween alone = Traced(Tween::MoveLocalX(doomed, 5, 1), "alone");
    Sequence sequence = Sequence::Create(this);
    sequence.Append(Traced(Tween::MoveLocalY(doomed, 5, 0.5f), "nested")).Append(Tween::MoveLocalY(survivor, 5, 0.5f));
    Traced(sequence, "sequence");
    RunFor(0.25);
    // Forgets the starts, leaving only what follows the destruction. Neither tween on the doomed
    // object may report anything, not even a kill.
    trace.clear();
    Destroy(doomed);
    // The sequence's owner is the test, so it outlives its dead step: it passes over the rest of
    // that step and moves the survivor in the second half.
    RunFor(1);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_THAT(trace, ElementsAre("sequence step", "sequence complete", "sequence kill"));
    EXPECT_FLOAT_EQ(survivor.LocalPosition().y, 5);
    Destroy(survivor);
}

TEST_F(TweenTest, APausedTweenOrSequenceStillEndsWithItsOwner) {
    auto& doomed = SceneObject::Create("doomed");
    const Tween tween = Traced(Tween::MoveLocalX(doomed, 5, 1), "tween");
    const Sequence sequence = Sequence::Create(doomed).Append(Tween::MoveLocalY(doomed, 5, 1));
    Traced(sequence, "sequence");
    // Paused before the first frame, so not even the starts are traced. The expected trace is
    // empty because the later ending is silent too.
    tween.Pause();
    sequence.Pause();
    RunFrames();
    Destroy(doomed);
    // The object goes at the end of the first frame, and the tween pass of the second finds the
    // owner missing. Being paused must not exempt a tween from that check.
    RunFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(TweenTest, AControlThatComesAfterTheOwnerHasGoneEndsTheTweenSilently) {
    struct Case {
        const char* name;
        std::function<void(const Tween&, Owner target)> control;
    };
    const Case cases[] = {
        {"kill", [](const Tween& tween, Owner) { tween.Kill(); }},
        {"kill completing", [](const Tween& tween, Owner) { tween.Kill(true); }},
        {"complete", [](const Tween& tween, Owner) { tween.Complete(); }},
        {"restart", [](const Tween& tween, Owner) { tween.Restart(); }},
        {"complete by target", [](const Tween&, Owner target) { Tweens::Complete(target); }},
        {"kill by target", [](const Tween&, Owner target) { Tweens::Kill(target); }},
    };
    for (const Case& test : cases) {
        // Held through a Ref, as the controls that work by target are handed the object after it
        // has been destroyed.
        const Ref<SceneObject> doomed = SceneObject::Create("doomed");
        const Tween tween = Traced(Tween::MoveLocalX(*doomed, 5, 1), "tween");
        RunFrames();
        Destroy(doomed);
        RunFrames();  // Gone before the next pass of the tweens could notice.
        // Drops the "tween start" of the first frame, so anything left in the trace comes from the
        // control under test.
        trace.clear();
        test.control(tween, doomed);
        EXPECT_FALSE(tween.IsActive()) << test.name;
        EXPECT_THAT(trace, testing::IsEmpty()) << test.name;
    }
}

TEST_F(TweenTest, ASequenceAppendsJoinsInsertsAndCarriesLeftoverTime) {
    float a = 0, b = 0, c = 0;
    const auto line = [this](float& target, float end, float duration) {
        return Tween::To<float>(
                   this, [&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    };
    Sequence sequence = Sequence::Create(this);
    // The steps lie at a to 1 over 0-0.1 s, a to 2 over 0.1-0.2 s, b alongside from 0.1 to 0.15 s,
    // a pause until 0.3 s and then the callback. Insert takes an absolute time, so c runs from
    // 0.05 to 0.1 s and does not lengthen the sequence.
    sequence.Append(line(a, 1, 0.1f))
        .Append(line(a, 2, 0.1f))
        .Join(line(b, 1, 0.05f))
        .AppendInterval(0.1f)
        .AppendCallback([&] { trace.push_back("callback at " + std::to_string(a)); })
        .Insert(0.05f, line(c, 1, 0.05f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
    RunFrames(7);  // 0.1167 s: the second step has had the 0.0167 s that the first left over.
    // After 7/60 s the second step is 0.0167 s in: a sixth of its 0.1 s for a, about 1.167, and a
    // third of 0.05 s for b.
    EXPECT_NEAR(a, 1 + (7.0f / 60 - 0.1f) / 0.1f, 1e-4);
    EXPECT_NEAR(b, (7.0f / 60 - 0.1f) / 0.05f, 1e-4);
    EXPECT_FLOAT_EQ(c, 1);
    RunFor(0.2);
    EXPECT_NEAR(b, 1, 1e-4);
    EXPECT_THAT(trace, ElementsAre("callback at 2.000000"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedStepsKeepTheirCallbacksAndAnEmptySequenceCompletes) {
    Sequence inner = Sequence::Create(this);
    inner.Append(Traced(Slide(1, 0.05f), "tween")).AppendCallback([&] { trace.push_back("inner callback"); });
    Sequence outer = Sequence::Create(this);
    outer.AppendCallback([&] { trace.push_back("outer callback"); }).Append(Traced(inner, "inner"));
    outer.Append(Traced(Sequence::Create(this), "empty"));
    Traced(outer, "outer");
    RunFor(0.2);
    // Steps complete as they are reached, but their kills wait until the outermost sequence is
    // finished, because a sequence keeps its steps for as long as it may still need them. The
    // kills then run from the inside out.
    EXPECT_THAT(trace, ElementsAre("outer start", "outer callback", "inner start", "tween start", "tween step",
                                   "tween complete", "inner callback", "inner step", "inner complete", "empty start",
                                   "empty step", "empty complete", "outer step", "outer complete", "tween kill",
                                   "inner kill", "empty kill", "outer kill"));
}

TEST_F(TweenTest, ANestedLastStepCompletesWhateverItsStartRoundsTo) {
    // The steps' float lengths add up, in doubles, to a sum that is a hair off from the last step's own span.
    Sequence inner = Sequence::Create(this);
    inner.Append(Slide(1, 0.2f));
    Traced(inner, "inner");
    Sequence outer = Sequence::Create(this);
    outer.Append(Slide(0.5f, 0.3f)).Append(Slide(0.2f, 0.2f)).Append(inner);
    RunFor(1);
    // A last step judged by its rounded end time could be left a hair short and never report
    // completion, so its callbacks are what is checked here.
    EXPECT_THAT(trace, ElementsAre("inner start", "inner step", "inner complete", "inner kill"));
}

TEST_F(TweenTest, ACallbackMayPauseKillOrReplaceItsOwnSequence) {
    Sequence sequence;
    // The callbacks capture `sequence` by reference, so they act on whatever it holds when they
    // run, not when they were made.
    const auto build = [&](const std::string& name, std::function<void()> midway) {
        sequence = Sequence::Create(this);
        sequence.Append(Slide(1, 0.1f)).AppendCallback(std::move(midway)).Append(Traced(Slide(2, 0.1f), name));
        Traced(sequence, name + " sequence");
    };
    build("paused", [&] { sequence.Pause(); });
    RunFor(0.3);
    // The callback sits at 0.1 s, so pausing there keeps the value at 1. The rest of the same
    // frame must not leak into the step behind it.
    EXPECT_NEAR(value, 1, 1e-4);
    EXPECT_TRUE(sequence.IsActive() && !sequence.IsPlaying());
    sequence.Kill();

    trace.clear();
    build("killed", [&] { sequence.Kill(); });
    RunFor(0.3);
    EXPECT_NEAR(value, 1, 1e-4);
    // The step behind the callback never started, yet it hears its kill, because the sequence
    // takes its steps down with it.
    EXPECT_THAT(trace, ElementsAre("killed sequence start", "killed kill", "killed sequence kill"));

    trace.clear();
    // The sequence is killed and replaced while it is still running this very callback. The
    // variable then holds the second one, which must play to its end without reviving the first.
    build("first", [&] {
        sequence.Kill();
        build("second", [] {});
    });
    RunFor(0.6);
    EXPECT_THAT(trace, testing::IsSupersetOf({"first sequence start", "second sequence complete"}));
    EXPECT_THAT(trace, testing::Not(testing::Contains("first complete")));
}

TEST_F(TweenTest, YoyoSequencesPlayTheirStepsBackwards) {
    Sequence sequence = Sequence::Create(this);
    int calls = 0;
    sequence.Append(Slide(1, 0.1f)).AppendCallback([&] { ++calls; }).SetLoops(3, LoopType::Yoyo);
    // The second loop runs backwards, so halfway through it, at 0.15 s, the value is 0.5 on its
    // way down.
    RunFor(0.15);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    RunFor(0.2);
    EXPECT_NEAR(value, 1, 1e-4);
    // Loops one and three are the forward ones, which makes 2 calls out of 3 loops.
    EXPECT_EQ(calls, 2) << "Callbacks fire on forward passes only";
}

class Waiter final : public Component {
public:
    // Takes the handle by value, so the suspended routine holds its own copy.
    Routine Await(Tween tween) {
        co_await tween;
        resumed = true;
    }
    Routine FadeOut(Ref<Swatch> swatch) {
        co_await Tween::Fade(*swatch, 0, 0.1f).SetEase(Ease::InQuad);
        resumed = true;
    }
    bool resumed = false;
};

TEST_F(TweenTest, ARoutineAwaitsATweenUntilItCompletesOrIsKilled) {
    auto& waiter = SceneObject::Create("waiter").Add<Waiter>();
    const Tween killed = Slide(1, 10);
    waiter.StartRoutine(waiter.Await(killed));
    RunFrames();
    // A killed tween never completes, so a routine that waited for completion alone would hang
    // here.
    killed.Kill();
    RunFrames();
    EXPECT_TRUE(waiter.resumed);

    waiter.resumed = false;
    waiter.StartRoutine(waiter.FadeOut(waiter.Object().Add<Swatch>()));
    RunFor(0.05);
    EXPECT_FALSE(waiter.resumed);
    RunFor(0.1);
    EXPECT_TRUE(waiter.resumed);

    waiter.resumed = false;
    waiter.StartRoutine(waiter.Await(Tween()));
    // An empty handle does not suspend the routine at all: it has run to its end by the time
    // StartRoutine returns, with no frame in between.
    EXPECT_TRUE(waiter.resumed) << "A stale tween is over at once";
    Destroy(waiter.Object());
}

TEST_F(TweenTest, PunchShakeAndJumpFollowTheirPathsAndEndInPlace) {
    auto& object = SceneObject::Create("thing");
    object.SetLocalPosition({1, 1, 0});
    Tween::PunchPosition(object, {0, 2, 0}, 0.2f, 0);
    RunFor(0.1);
    // Halfway through, the punch is fully out: 1 + 2 = 3. It has to end exactly where it began,
    // hence the exact comparison afterwards.
    EXPECT_NEAR(object.LocalPosition().y, 3, 1e-3) << "Without vibrato it goes out once and back";
    RunFor(0.1);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 1, 0));

    float farthest = 0;
    Tween::ShakePosition(object, Vec3(0.5f), 0.3f).OnUpdate([&] {
        farthest = std::max(farthest, glm::length(object.LocalPosition() - Vec3(1, 1, 0)));
    });
    RunFor(0.3);
    EXPECT_GT(farthest, 0.1f);
    // Each axis may move up to 0.5, and the bound is the diagonal of two of them, about 0.707. A
    // shake that also moved along z could exceed it.
    EXPECT_LE(farthest, 0.5f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 1, 0));

    Tween::Jump(object, {5, 1, 0}, 2, 1, 0.2f);
    RunFor(0.1);
    // The middle of one jump is halfway along, x = 3 between 1 and 5, and at the full height of 2
    // above the ground line at y = 1.
    EXPECT_NEAR(object.Position().x, 3, 1e-3);
    EXPECT_NEAR(object.Position().y, 3, 1e-3);
    RunFor(0.1);
    EXPECT_EQ(object.Position(), Vec3(5, 1, 0));
    Destroy(object);
}

TEST_F(TweenTest, ShorthandsReachTheirPropertiesAndSpeedSetsTheDuration) {
    auto& swatch = SceneObject::Create("swatch").Add<Swatch>();
    auto& rect = SceneObject::Create("rect").Add<RectLayout>();
    Tween::Fade(swatch, 0, 0.1f);
    Tween::Fill(swatch, 1, 0.1f);
    Tween::Volume(swatch, 0, 0.1f);
    auto& source = swatch.Object().Add<AudioSource>();
    Tween::Volume(source, 0.25f, 0.1f);
    Tween::Inset(swatch, {1, 2, 3, 4}, 0.1f);
    Tween::CameraSize(swatch, 8, 0.1f);
    Tween::MoveAnchoredY(rect, 40, 0.1f);
    Tween::Size(rect, {300, 50}, 0.1f);
    // Speed based, the 5 is units a second and no longer seconds, so the 10 units take 2 s. The
    // duration is known only once the tween has begun and read its start.
    const Tween bySpeed = Tween::MoveLocalX(swatch.Object(), 10, 5).SetSpeedBased();
    RunFor(0.1);
    EXPECT_EQ(swatch.color, Color::White().WithAlpha(0));
    EXPECT_FLOAT_EQ(swatch.fillAmount, 1);
    EXPECT_EQ(swatch.insets, (Insets{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(swatch.volume, 0);
    EXPECT_FLOAT_EQ(source.volume, 0.25f);
    EXPECT_FLOAT_EQ(swatch.size, 8);
    // Only y was tweened, so x keeps its 0.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 40));
    EXPECT_EQ(rect.Size(), Vec2(300, 50));
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2);
    Destroy(swatch.Object());
    Destroy(rect.Object());
}

TEST_F(TweenTest, AnAuthoredCurveEasesAndIntsRound) {
    int count = 0;
    Tween::To<int>(
        this, [&] { return count; }, [&](int v) { count = v; }, 10, 0.1f)
        .SetEase(Curve::Through({{0, 0}, {0.5f, 1}, {1, 1}}));
    RunFor(0.05);
    // The curve is already at 1 halfway through, so the count is at its end after 0.05 s. Rounding
    // matters here, as a value a hair under 10 would be cut to 9.
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, ASequenceRefusesStepsThatCannotNest) {
    Sequence sequence = Sequence::Create(this);
    sequence.AppendInterval(1);
    // A step that never ends would leave the sequence without a length, so it is refused when
    // appended.
    EXPECT_THROW(sequence.Append(Slide(1, 1).SetLoops(Tween::endless)), std::logic_error);
    const Tween begun = Slide(1, 1);
    // One frame starts both the sequence and the separate tween, which sets up the two refusals
    // below: a running sequence takes no more steps, and a running tween cannot become one.
    RunFrames();
    EXPECT_THROW(sequence.Append(Slide(1, 1)), std::logic_error) << "It has begun";
    EXPECT_THROW(Sequence::Create(this).Append(begun), std::logic_error) << "The step has begun";
}

}  // namespace
}  // namespace rm
