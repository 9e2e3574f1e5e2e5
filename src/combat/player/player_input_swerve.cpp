/*
 * Turns the frame's touches into one drag in world units, held in static state that is read
 * without an instance. Each update clears the movement, then passes the touches to press, move and
 * lift handlers, which keep track of the controlling finger.
 */
#include "combat/player/player_input_swerve.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "foundation/camera/player_camera.h"
#include "foundation/scene_helpers/loading_cover.h"

namespace rm {

bool PlayerInputSwerve::IsControlling() {
    return controllingFinger.has_value() && !inputBlocked && Time::Scale() > 0;
}

void PlayerInputSwerve::BlockInput(bool value) {
    inputBlocked = value;
    if (value) EndDrag();
}

void PlayerInputSwerve::OnEnabled() {
    BlockInput(true);
    LoadingCover::OnFadedOut.Add(this, [] { BlockInput(false); });
}

void PlayerInputSwerve::OnDisabled() {
    LoadingCover::OnFadedOut.Remove(this);
    // The block is static and would outlast this component if it were not lifted here.
    BlockInput(false);
}

void PlayerInputSwerve::OnUpdate() {
    // Cleared before the early return, so a blocked or cameraless frame does not repeat the last
    // movement.
    dragDelta = Vec2(0);
    if (inputBlocked || !PlayerCamera::Instance) return;
    const Camera& camera = PlayerCamera::Instance->GetCamera();
    for (const Touch& touch : Pointer::Touches()) {
        const Vec2 world(camera.WindowToWorld(touch.position, 0));
        switch (touch.phase) {
            case TouchPhase::Began: TouchDown(touch.finger, world); break;
            case TouchPhase::Moved: Move(touch.finger, world); break;
            case TouchPhase::Ended: Lift(touch.finger); break;
            case TouchPhase::Stationary: break;
        }
    }
}

void PlayerInputSwerve::TouchDown(int finger, Vec2 world) {
    dragStart = world;
    dragInput = world;
    dragDelta = Vec2(0);
    controllingFinger = finger;
}

void PlayerInputSwerve::Move(int finger, Vec2 world) {
    // An empty optional equals no finger, so a finger whose press came during a block cannot start
    // a drag by moving.
    if (controllingFinger != finger) return;
    // Measured from the last position, not the start: from x 1 to 1.5 gives 0.5.
    dragDelta = world - dragInput;
    dragInput = world;
}

void PlayerInputSwerve::Lift(int finger) {
    if (controllingFinger == finger) EndDrag();
}

void PlayerInputSwerve::EndDrag() {
    dragStart = Vec2(0);
    dragInput = Vec2(0);
    dragDelta = Vec2(0);
    controllingFinger.reset();
}

}  // namespace rm
