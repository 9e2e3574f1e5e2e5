/*
 * Checks how a rotator turns its item by drags, by inertia after a drag, by a swing back to rest
 * and by strategies that run on their own. A drag interrupts the update strategy, and releasing it
 * leads through inertia or the hang time and swing back, if those are on, to the strategy again.
 * An initialization strategy comes first and shuts drags out while it runs. The fixture lets the
 * rotator start before each test, and angles are compared with room for frame steps.
 */
#include "foundation/rotator/scene_object_rotator.h"

#include <cmath>

#include "foundation/rotator/full_rotation_update_rotator_strategy.h"
#include "foundation/rotator/ping_pong_update_rotator_strategy.h"
#include "foundation/rotator/rotation_initialization_rotator_strategy.h"
#include "foundation/rotator/to_rotation_update_rotator_strategy.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr float tolerance = 0.01f;
// Frame-stepped motion lands within a frame or two of its exact value.
constexpr float frameSlack = 4;

/// How far `a` is from `b`, the short way round.
float Gap(float a, float b) {
    return std::remainder(a - b, 360.f);
}

class SceneObjectRotatorTest : public EngineTest {
protected:
    // The rotator is a member with an initializer, so it already exists when this frame runs and
    // lets it start. Without that start a drag is refused.
    SceneObjectRotatorTest() { RunFrames(); }

    SceneObjectRotator& rotator = SceneObject::Create("holder").Add<SceneObjectRotator>();

    float Width() const { return rotator.Object().LocalScale().x; }
    /// One frame's drag that sets the spin to `degreesPerSecond`.
    void Fling(float degreesPerSecond) {
        rotator.RotateManually(Vec3(degreesPerSecond * frameSeconds / rotator._manualSensitivity, 0, 0));
        rotator.RotateManuallyEnd();
    }
};

TEST_F(SceneObjectRotatorTest, DragTurnsBySensitivityAndShowsAsTheWidth) {
    // A sensitivity of 0.2 turns 50 into 10 degrees, and the y and z parts are ignored. The next
    // drag of -600 adds -120, which makes -110.
    rotator.RotateManually(Vec3(50, 99, 99));
    EXPECT_NEAR(rotator.Yaw(), 10, tolerance);
    EXPECT_NEAR(Width(), std::cos(10 * 3.14159265f / 180), tolerance);
    rotator.RotateManually(Vec3(-600, 0, 0));
    EXPECT_NEAR(rotator.Yaw(), -110, tolerance);
    EXPECT_LT(Width(), 0) << "past a quarter turn the picture shows its back, mirrored";
    EXPECT_NEAR(rotator.GetItemHolderLastValidRotation(), 0, tolerance) << "a drag never moves the resting turn";
}

TEST_F(SceneObjectRotatorTest, DragBeforeInitializeIsAnErrorAndTurnsNothing) {
    auto& early = SceneObject::Create("early").Add<SceneObjectRotator>();
    // Set before the first frame, so that frame does not initialize the rotator by itself.
    early._initializeManually = true;
    RunFrames();
    early.RotateManually(Vec3(50, 0, 0));
    ExpectError("Before calling 'RotateManually' you should call Initialize first.");
    EXPECT_EQ(early.Yaw(), 0);
}

TEST_F(SceneObjectRotatorTest, InertiaDecaysEachFrameAndEndsUnderTheThreshold) {
    rotator._inertia = true;
    Fling(300);
    EXPECT_NEAR(rotator.SpinSpeed(), 300, tolerance);
    RunFrames();
    // One frame keeps 95 % of the speed: 300 x 0.95 = 285.
    EXPECT_NEAR(rotator.SpinSpeed(), 285, tolerance);
    // 300 x 0.95^n first falls under 10 at n = 67.
    RunFrames(65);
    EXPECT_TRUE(rotator.IsProcessingInertia());
    const float before = rotator.Yaw();
    RunFrames();
    EXPECT_FALSE(rotator.IsProcessingInertia());
    RunFrames(10);
    // The frame that ends the spin still turns the item by the decayed speed, and the ten frames
    // after it add nothing.
    EXPECT_NEAR(rotator.Yaw(), before + rotator.SpinSpeed() * frameSeconds, tolerance) << "stopped where it ended";
}

TEST_F(SceneObjectRotatorTest, ADragInAFrameOfNoLengthTurnsButLeavesTheSpinAlone) {
    rotator._inertia = true;
    // A frame with a length of 0, in which dividing the turn by the elapsed time would give no
    // usable speed.
    RunFrames(1, 0);
    rotator.RotateManually(Vec3(50, 0, 0));
    rotator.RotateManuallyEnd();
    EXPECT_NEAR(rotator.Yaw(), 10, tolerance);
    EXPECT_EQ(rotator.SpinSpeed(), 0) << "no speed can be measured over no time";
    RunFrames(2);
    EXPECT_FALSE(rotator.IsProcessingInertia()) << "a spin that never started ends at once";
    EXPECT_NEAR(rotator.Yaw(), 10, tolerance);

    Fling(300);
    // This frame decays the spin once, from 300 to 285. The drag that follows has no time to be
    // measured over, so it leaves 285 standing.
    RunFrames(1, 0);
    rotator.RotateManually(Vec3(5, 0, 0));
    rotator.RotateManuallyEnd();
    EXPECT_NEAR(rotator.SpinSpeed(), 285, tolerance) << "the last real sample's speed, decayed once";
    RunFor(3);
    EXPECT_FALSE(rotator.IsProcessingInertia());
}

TEST_F(SceneObjectRotatorTest, SwingsBackAfterTheHangTimeThenTheUpdateStrategyResumes) {
    rotator._toDefaultRotation = true;
    rotator.WithUpdateStrategy(std::make_unique<FullRotationUpdateRotatorStrategy>(4));
    // Turns the item by 150 x 0.2 = 30 degrees. The strategy would add 90 degrees a second, but it
    // is held back until the swing is over.
    rotator.RotateManually(Vec3(150, 0, 0));
    RunFor(1);
    EXPECT_NEAR(rotator.Yaw(), 30, tolerance) << "held by the finger";
    rotator.RotateManuallyEnd();
    // Counted from the release: still 30 at 1.9 s, half way at 3 s, back at 0 at 4 s, and 90 at 5
    // s after one second of the strategy.
    RunFor(1.9);
    EXPECT_NEAR(rotator.Yaw(), 30, tolerance) << "waiting out the hang time";
    RunFor(1.1);
    EXPECT_NEAR(rotator.Yaw(), 15, 0.5f) << "half way back along the curve";
    RunFor(1);
    EXPECT_NEAR(rotator.Yaw(), 0, frameSlack);
    RunFor(1);
    EXPECT_NEAR(rotator.Yaw(), 90, frameSlack) << "spinning again at a quarter turn a second";
}

TEST_F(SceneObjectRotatorTest, WithoutSwingBackItStaysWhereTheSpinEnded) {
    rotator._inertia = true;
    rotator.WithUpdateStrategy(std::make_unique<FullRotationUpdateRotatorStrategy>(4));
    Fling(300);
    // A spin of 300 falls below the threshold on its 67th frame, so the strategy takes over right
    // after this.
    RunFrames(67);
    const float ended = rotator.Yaw();
    EXPECT_FALSE(rotator.IsProcessingInertia());
    RunFor(1);
    // Compared the short way round, because the sum may pass half a turn.
    EXPECT_NEAR(Gap(rotator.Yaw(), ended + 90), 0, frameSlack);
}

TEST_F(SceneObjectRotatorTest, UpdateStrategiesTurnAsTheyShould) {
    struct Case {
        const char* name;
        std::unique_ptr<SceneObjectRotator::IUpdateStrategy> strategy;
        double seconds;
        float yaw;
        bool completed;
    };
    Case cases[] = {
        {"a full turn in 4 s", std::make_unique<FullRotationUpdateRotatorStrategy>(4), 1, 90, false},
        {"to 60 over 0.5 s, half way", std::make_unique<ToRotationUpdateRotatorStrategy>(60, 0.5f), 0.25, 30, false},
        {"to 60 over 0.5 s", std::make_unique<ToRotationUpdateRotatorStrategy>(60, 0.5f), 0.55, 60, true},
        {"ping pong at its far end", std::make_unique<PingPongUpdateRotatorStrategy>(-30, 30, 1), 1, 30, false},
        {"ping pong back again", std::make_unique<PingPongUpdateRotatorStrategy>(-30, 30, 1), 2, -30, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 0, since a turn to a given angle begins wherever the item stands.
        rotator.SetItemHolderRotation(0);
        // Taken before the move below, which leaves `c.strategy` empty. The rotator owns the
        // strategy from then on, and the reference holds as long as it keeps it.
        auto& strategy = *c.strategy;
        rotator.WithUpdateStrategy(std::move(c.strategy));
        RunFor(c.seconds);
        EXPECT_NEAR(rotator.Yaw(), c.yaw, frameSlack);
        EXPECT_EQ(strategy.IsCompleted(), c.completed);
        // A strategy's turn moves the resting turn along with it, whereas a drag leaves it where
        // it was.
        EXPECT_NEAR(rotator.GetItemHolderLastValidRotation(), rotator.Yaw(), tolerance);
    }
}

TEST_F(SceneObjectRotatorTest, ResetTurnsAgainFromWhereTheItemIsThen) {
    auto owned = std::make_unique<ToRotationUpdateRotatorStrategy>(60, 0.5f);
    ToRotationUpdateRotatorStrategy& strategy = *owned;
    rotator.WithUpdateStrategy(std::move(owned));
    RunFor(0.6);
    ASSERT_TRUE(strategy.IsCompleted());
    rotator.SetItemHolderRotation(-20);
    // Reset after the item has been moved, so the new turn covers the 80 degrees from -20 to 60.
    // Half of that is 40, which gives 20.
    strategy.Reset();
    RunFor(0.25);
    EXPECT_NEAR(rotator.Yaw(), 20, frameSlack) << "half way from -20 to 60";
}

TEST_F(SceneObjectRotatorTest, TheIntroSpinIgnoresDragsAndCountsAsRest) {
    // Two seconds a turn throughout, for one second: half a turn.
    rotator.WithInitializationStrategy(
        std::make_unique<RotationInitializationRotatorStrategy>(Curve::Linear(0, 2, 1, 2), 1));
    RunFor(0.5);
    // Half a second at two seconds a turn is a quarter turn, 90 degrees.
    const float spun = rotator.Yaw();
    EXPECT_NEAR(spun, 90, frameSlack);
    rotator.RotateManually(Vec3(50, 0, 0));
    EXPECT_EQ(rotator.Yaw(), spun);
    EXPECT_FALSE(rotator.IsManuallyRotating());
    // Equal without any tolerance: the intro sets the resting turn itself, so the two cannot drift
    // apart.
    EXPECT_EQ(rotator.GetItemHolderLastValidRotation(), spun);
    // 1.1 s in all, past the one second of the intro, so the item rests at 180 and drags are
    // accepted again.
    RunFor(0.6);
    EXPECT_NEAR(Gap(rotator.Yaw(), 180), 0, frameSlack);
    rotator.RotateManually(Vec3(50, 0, 0));
    EXPECT_TRUE(rotator.IsManuallyRotating());
}

}  // namespace
}  // namespace rm
