/*
 * Keeps a typed UTF-8 string clean and within its limit, and shows it with a blinking caret.
 * Typing and Backspace both build a whole new string and pass it to SetValue, which filters,
 * limits, stores, shows and then announces it. Focus is held by Keyboard, not here, so the caret
 * and placeholder are worked out from it each time they are shown.
 */
#include "engine/canvas/text_input.h"

#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "engine/time/time.h"

namespace rm {
namespace {

constexpr char caret = '|';
constexpr std::string_view fullWidthLessThan = "\uFF1C";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsControl(char byte) {
    // Where char is signed, UTF-8 bytes would be negative and pass for control codes without this
    // cast.
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F;
}

/// Keeps the first `limit` characters, counting each UTF-8 sequence once.
void LimitCharacters(std::string& text, int limit) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Cuts at the first byte of the character past the limit, so no sequence is split. With
        // limit 2, "aéb" is cut at byte 3 and leaves "aé".
        if (characters++ == limit) {
            text.resize(i);
            return;
        }
    }
}

}  // namespace

void TextInput::SetValue(std::string newValue) {
    std::erase_if(newValue, IsControl);
    if (characterLimit > 0) LimitCharacters(newValue, characterLimit);
    // Compared after cleaning, so typing at the limit raises no event.
    if (newValue == value) return;
    value = std::move(newValue);
    Show();
    onValueChanged.Raise(value);
}

bool TextInput::IsFocused() const {
    return Keyboard::Focused().Lifetime() == Lifetime();
}

void TextInput::Focus() {
    if (!IsInteractable() || IsFocused()) return;
    Keyboard::Focus(this);
    // Restarts the blink, so the caret begins a fresh visible half.
    focusedAt = Time::RealNow();
    Show();
}

void TextInput::EndEdit() {
    if (IsFocused()) Keyboard::ClearFocus();
}

bool TextInput::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Focus();
}

void TextInput::OnTextTyped(std::string_view typed) {
    SetValue(value + std::string(typed));
}

void TextInput::OnKeyPressed(Key key) {
    switch (key) {
        case Key::Backspace: {
            std::string shorter = value;
            while (!shorter.empty() && IsContinuationByte(shorter.back())) shorter.pop_back();
            // The loop took the trailing continuation bytes; this takes the byte that leads them,
            // or a lone ASCII character.
            if (!shorter.empty()) shorter.pop_back();
            SetValue(std::move(shorter));
            break;
        }
        case Key::Enter:
        case Key::Escape: EndEdit(); break;
    }
}

void TextInput::OnFocusLost() {
    Show();
    onEndEdit.Raise(value);
}

void TextInput::OnDisabled() {
    EndEdit();
}

void TextInput::OnUpdate() {
    // Rebuilds the text only when the caret turns on or off, not at every update.
    if (CaretVisible() != showedCaret) Show();
}

void TextInput::Show() {
    showedCaret = CaretVisible();
    if (placeholder) placeholder->SetActive(value.empty() && !IsFocused());
    if (!text) return;
    std::string shown;
    for (const char byte : value) {
        // Testing single bytes is enough, because no byte of a multi-byte UTF-8 sequence equals an
        // ASCII character.
        if (byte == '<') {
            shown += fullWidthLessThan;
        } else {
            shown += byte;
        }
    }
    if (showedCaret) shown += caret;
    text->SetText(std::move(shown));
}

bool TextInput::CaretVisible() const {
    if (!IsFocused()) return false;
    // With a half of 0.5 seconds, 1.3 seconds after focus leaves 0.3 and shows the caret; 1.7
    // leaves 0.7 and hides it.
    return std::fmod(Time::RealNow() - focusedAt, 2 * caretBlinkSeconds) < caretBlinkSeconds;
}

}  // namespace rm
