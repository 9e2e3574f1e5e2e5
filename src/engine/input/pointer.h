#pragma once

#include <optional>
#include <span>

#include "engine/input/pointer_event.h"

namespace rm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger (or the mouse, while a button is held) as the game reads it directly, apart from the interface.
struct Touch {
    int finger = 0;
    Vec2 position{0};  ///< Window pixels.
    Vec2 delta{0};     ///< Moved in this frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The fingers and the mouse, which is finger 0. The device loop and the test driver hand in raw events; each frame
/// plays the events that have arrived since the last one, in order, before any update runs.
///
/// For the interface, each finger is tracked on its own: what it is over, what it pressed, what it drags. Handler
/// calls are guarded, so one that throws is reported and the rest go on. Interface input can be switched off, for
/// tutorials and transitions, while the raw touches stay readable.
class Pointer {
public:
    /// A press that moves farther than this, in canvas units, becomes a drag.
    static constexpr float dragThreshold = 10;

    static void Down(int finger, Vec2 windowPoint, PointerButton button = PointerButton::Primary);
    static void Move(int finger, Vec2 windowPoint);
    static void Up(int finger, Vec2 windowPoint, PointerButton button = PointerButton::Primary);
    /// Turns of the mouse wheel, in notches, y away from the player: for what is under the mouse.
    static void Wheel(Vec2 notches);

    static bool InterfaceInputEnabled();
    /// Switching off ends every press, drag and hover at once, the drag with its end-drag call and no click.
    static void SetInterfaceInput(bool enabled);

    /// The fingers down in this frame, and those lifted in it.
    static std::span<const Touch> Touches();
    static std::optional<Touch> FindTouch(int finger);

    static bool IsDragging();

private:
    friend class FrameLoop;
    struct Input;
    struct Finger;
    struct State;

    /// Plays the events queued since the last frame.
    static void Dispatch();
    static void Play(const Input& input);
    static void UpdateTouch(const Input& input);
    static void Press(Finger& finger, SceneObject* hit);
    static void Drag(Finger& finger);
    static void Release(Finger& finger, SceneObject* hit);
    /// Forgets the finger's press and drag and returns them as they were. It comes before any handler is told, so
    /// that one which switches input off finds nothing left to end.
    static PointerEvent LetGo(Finger& finger);
    static void Scroll(const Input& input);
    static void Hover(Finger& finger, SceneObject* hit);
    static void Cancel(Finger& finger);
};

}  // namespace rm
