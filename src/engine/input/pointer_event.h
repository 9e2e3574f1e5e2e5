#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace rm {

class SceneObject;

enum class PointerButton { Primary, Secondary, Middle };

/// What the interface's handlers learn of a finger or the mouse. Points are window pixels, origin upper left, y down;
/// `CanvasPoints` takes them into an object's space.
struct PointerEvent {
    int finger = 0;  ///< 0 is the mouse.
    PointerButton button = PointerButton::Primary;
    Vec2 position{0};
    /// Since the finger's previous event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The wheel's turn in notches, y away from the player.
    Vec2 scrollDelta{0};
    /// From the begin drag to the end drag.
    bool dragging = false;
    /// What the pointer is over now: the object of the topmost picture under it.
    Ref<SceneObject> hovered;
    /// The object that took the press, and the one that takes the drag.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;

    bool IsPrimary() const { return button == PointerButton::Primary; }
};

}  // namespace rm
