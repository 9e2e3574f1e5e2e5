#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// Follows the one finger in control of a drag over the road and publishes, in world units, where it touched down,
/// where it is now and how far it moved in this frame. Nothing steers the hero by it: the first-play tutorial reads
/// whether a finger is in control. The finger that touches down last takes control; only its lift gives it up.
///
/// Input is blocked from the moment the component is enabled until the loading cover has faded out, so that a tap
/// made during the load is not read as a drag.
class PlayerInputSwerve final : public Component {
public:
    static Vec2 DragStartWorldPosition() { return dragStart; }
    static Vec2 DragInputWorldPosition() { return dragInput; }
    /// Zero in every frame without movement.
    static Vec2 DragDeltaWorldPosition() { return dragDelta; }
    static bool IsInputBlocked() { return inputBlocked; }
    /// A finger is in control, input is free and the game is not paused.
    static bool IsControlling();

    /// Blocking ends any drag at once: every position goes back to zero and no finger is in control.
    static void BlockInput(bool value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    static void TouchDown(int finger, Vec2 world);
    static void Move(int finger, Vec2 world);
    static void Lift(int finger);
    static void EndDrag();

    static inline Vec2 dragStart{0};
    static inline Vec2 dragInput{0};
    static inline Vec2 dragDelta{0};
    static inline bool inputBlocked = false;
    static inline std::optional<int> controllingFinger;
};

}  // namespace rm
