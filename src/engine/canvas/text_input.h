#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class Text;

/// A one-line field that the player types into. A tap focuses it; typing goes in at the end, Backspace takes away the
/// last character, and Enter, Escape or a press elsewhere ends the edit. The value shows in `text`, with a blinking
/// caret while focused, and `placeholder` shows while it is empty and unfocused. Typed line breaks and control
/// characters are dropped, and a '<' shows in its full-width form, so that nothing typed reads as a text tag.
class TextInput final : public Component, public PointerClickHandler, public KeyboardReceiver {
public:
    static constexpr float caretBlinkSeconds = 0.5f;

    Ref<Text> text;
    Ref<SceneObject> placeholder;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    /// With the value, when the edit ends.
    Event<const std::string&> onEndEdit;

    const std::string& Value() const { return value; }
    /// Kept to one line and to the limit. Raises `onValueChanged` when that changes the value.
    void SetValue(std::string newValue);
    bool IsFocused() const;
    void Focus();
    void EndEdit();
    bool IsInteractable() const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextTyped(std::string_view typed) override;
    void OnKeyPressed(Key key) override;
    void OnFocusLost() override;

private:
    void OnEnabled() override { Show(); }
    void OnDisabled() override;
    void OnUpdate() override;

    void Show();
    bool CaretVisible() const;

    std::string value;
    float focusedAt = 0;
    bool showedCaret = false;
};

}  // namespace rm
