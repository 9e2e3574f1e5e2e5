/*
 * Plays finger presses, moves and lifts into the pointer and reads the drag back from the static
 * side of the swerve input, in world units. The newest finger owns the drag, and its start,
 * current position and per-frame delta all fall back to zero when it lifts or the input is
 * blocked. Pointer events are followed by a frame before they are checked, while blocking and
 * pausing are checked at once.
 */
#include "combat/player/player_input_swerve.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"
#include "foundation/scene_helpers/loading_cover.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The run's camera and the swipe input on the hero, uncovered as a scene change would leave them.
class PlayerInputSwerveTest : public EngineTest {
protected:
    PlayerInputSwerveTest() {
        LoadScene([this](SceneBuilder& scene) {
            Builder eye = scene.Root("camera").At(0, 0, -10);
            eye.Add<Camera>().SetOrthographicSize(8.89f);
            auto& playerCamera = eye.Add<PlayerCamera>();
            playerCamera.topScreenHeightWorldUnit = &top;
            playerCamera.bottomScreenHeightWorldUnit = &bottom;
            swerve = scene.Root("hero").Add<PlayerInputSwerve>();
        });
        // Input is blocked from the moment the component is enabled, and without this announcement
        // no touch in the tests would count.
        LoadingCover::OnFadedOut.Raise();
    }
    ~PlayerInputSwerveTest() override {
        // The whole scene goes, or the next test's scene of the same name would be the one unloaded in its place.
        Scenes::Unload("Test");
        RunFrames(2);
        // The time scale is global, so a pause must not carry over into the next test.
        Time::SetScale(1);
    }

    // Goes through the run's own camera, so expected positions hold whatever the window size;
    // narrowing to Vec2 drops the depth.
    static Vec2 World(Vec2 window) { return Vec2(PlayerCamera::Instance->GetCamera().WindowToWorld(window)); }

    FloatVariable top{"top"}, bottom{"bottom"};
    Ref<PlayerInputSwerve> swerve;
};

TEST_F(PlayerInputSwerveTest, TheLastFingerDownTakesControlAndOnlyItsLiftEndsTheDrag) {
    const Vec2 first{300, 900}, second{700, 1200};
    Pointer::Down(1, first);
    RunFrames();
    Pointer::Down(2, second);
    RunFrames();
    // The drag starts anew under the second finger instead of continuing from the first one's
    // start.
    EXPECT_EQ(PlayerInputSwerve::DragStartWorldPosition(), World(second));

    Pointer::Move(1, first + Vec2(40, 0));
    RunFrames();
    EXPECT_EQ(PlayerInputSwerve::DragInputWorldPosition(), World(second)) << "The first finger no longer steers";
    EXPECT_EQ(PlayerInputSwerve::DragDeltaWorldPosition(), Vec2(0));

    Pointer::Move(2, second + Vec2(0, -60));
    RunFrames();
    EXPECT_EQ(PlayerInputSwerve::DragInputWorldPosition(), World(second + Vec2(0, -60)));
    // The delta is the world distance covered since the last frame. Window and world may run in
    // opposite directions, so the expected value is converted too rather than written as a number.
    EXPECT_NEAR(PlayerInputSwerve::DragDeltaWorldPosition().y, (World(second + Vec2(0, -60)) - World(second)).y, 1e-5f);
    RunFrames();
    EXPECT_EQ(PlayerInputSwerve::DragDeltaWorldPosition(), Vec2(0)) << "A still frame moves nothing";
    EXPECT_TRUE(PlayerInputSwerve::IsControlling());

    // The first finger no longer owns the drag, so its lift must not end it; the second finger's
    // lift does.
    Pointer::Up(1, first);
    RunFrames();
    EXPECT_TRUE(PlayerInputSwerve::IsControlling());
    Pointer::Up(2, second);
    RunFrames();
    EXPECT_FALSE(PlayerInputSwerve::IsControlling());
    EXPECT_EQ(PlayerInputSwerve::DragStartWorldPosition(), Vec2(0));
    EXPECT_EQ(PlayerInputSwerve::DragInputWorldPosition(), Vec2(0));
}

TEST_F(PlayerInputSwerveTest, BlockingOrPausingTakesControlAway) {
    Pointer::Down(1, {500, 800});
    RunFrames();
    Time::SetScale(0);
    // No frame has run since the scale changed, so the time scale is looked at when the question
    // is asked. The finger is not forgotten, and control returns with the scale.
    EXPECT_FALSE(PlayerInputSwerve::IsControlling()) << "Paused, even with the finger down";
    Time::SetScale(1);
    EXPECT_TRUE(PlayerInputSwerve::IsControlling());

    PlayerInputSwerve::BlockInput(true);
    EXPECT_EQ(PlayerInputSwerve::DragStartWorldPosition(), Vec2(0)) << "Blocking ends the drag at once";
    // A finger still down must not bring the drag back by moving while the input is blocked.
    Pointer::Move(1, {600, 800});
    RunFrames();
    EXPECT_EQ(PlayerInputSwerve::DragInputWorldPosition(), Vec2(0));
    PlayerInputSwerve::BlockInput(false);
    // The pointer is static as well, so the finger is lifted before the next test uses it.
    Pointer::Up(1, {600, 800});
    RunFrames();
}

TEST_F(PlayerInputSwerveTest, ATouchIsIgnoredUntilTheLoadingCoverHasFadedOut) {
    // The fixture has already unblocked the input; switching the component off and on puts the
    // block back.
    swerve->SetEnabled(false);
    swerve->SetEnabled(true);
    EXPECT_TRUE(PlayerInputSwerve::IsInputBlocked());
    Pointer::Down(1, {500, 800});
    RunFrames();
    EXPECT_FALSE(PlayerInputSwerve::IsControlling());
    LoadingCover::OnFadedOut.Raise();
    // A fresh finger is used because finger 1 went down while the input was blocked and gained no
    // control.
    Pointer::Down(2, {500, 900});
    RunFrames();
    EXPECT_TRUE(PlayerInputSwerve::IsControlling());
    Pointer::Up(1, {500, 800});
    Pointer::Up(2, {500, 900});
    RunFrames();
}

}  // namespace
}  // namespace rm
