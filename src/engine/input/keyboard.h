#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace rm {

class SceneObject;

enum class Key { Backspace, Enter, Escape };

/// Whatever takes typing while it has the keyboard's focus: a text input.
class KeyboardReceiver {
public:
    virtual ~KeyboardReceiver() = default;
    /// UTF-8, as the device composed it.
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnKeyPressed(Key key) = 0;
    /// Another took the focus, or a press landed elsewhere.
    virtual void OnFocusLost() = 0;
};

/// Typing, for the one receiver that has the focus. The device loop and the test driver hand in text and keys; each
/// frame plays them after the pointer's events, so that a tap on a field and the typing after it arrive in order.
/// A press on anything but the focused receiver's object takes the focus away.
class Keyboard {
public:
    static void Type(std::string text);
    static void Press(Key key);

    /// The previous receiver loses the focus first.
    static void Focus(Ref<KeyboardReceiver> receiver);
    static void ClearFocus();
    static Ref<KeyboardReceiver> Focused();
    /// Whether a receiver wants text: the device shows its on-screen keyboard while it does.
    static bool WantsText() { return static_cast<bool>(Focused()); }

private:
    friend class FrameLoop;
    friend class Pointer;
    struct State;

    static void Dispatch();
    /// From the pointer, with the object that took a press, or null.
    static void PointerPressed(const SceneObject* pressed);
};

}  // namespace rm
