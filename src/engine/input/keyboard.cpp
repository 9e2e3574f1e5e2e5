/*
 * Holds text and keys in one queue and plays them to whichever receiver has the focus when each
 * entry's turn comes. Queue and focus live in one shared state, which the pointer also reaches
 * when a press lands.
 */
#include "engine/input/keyboard.h"

#include <variant>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace rm {

struct Keyboard::State {
    std::vector<std::variant<std::string, Key>> queue;
    Ref<KeyboardReceiver> focused;
};

void Keyboard::Type(std::string text) {
    Immortal<State>().queue.emplace_back(std::move(text));
}

void Keyboard::Press(Key key) {
    Immortal<State>().queue.emplace_back(key);
}

void Keyboard::Focus(Ref<KeyboardReceiver> receiver) {
    State& state = Immortal<State>();
    if (state.focused == receiver) return;
    // The new focus is in place before the old receiver is told, so its handler already sees the
    // change.
    const Ref<KeyboardReceiver> previous = std::exchange(state.focused, receiver);
    if (previous) Guarded([&] { previous->OnFocusLost(); });
}

void Keyboard::ClearFocus() {
    Focus(nullptr);
}

Ref<KeyboardReceiver> Keyboard::Focused() {
    return Immortal<State>().focused;
}

void Keyboard::Dispatch() {
    State& state = Immortal<State>();
    // Taken whole, so entries that a handler adds wait for the next dispatch.
    const auto typed = std::exchange(state.queue, {});
    for (const auto& entry : typed) {
        // Read anew for each entry: if a key moves the focus, the rest goes to the new receiver.
        const Ref<KeyboardReceiver> receiver = state.focused;
        if (!receiver) continue;  // Typing with nothing focused goes nowhere.
        Guarded([&] {
            if (const auto* text = std::get_if<std::string>(&entry)) {
                receiver->OnTextTyped(*text);
            } else {
                receiver->OnKeyPressed(std::get<Key>(entry));
            }
        });
    }
}

void Keyboard::PointerPressed(const SceneObject* pressed) {
    const Ref<KeyboardReceiver> receiver = Focused();
    if (!receiver) return;
    const auto* component = dynamic_cast<const Component*>(receiver.Get());
    // A receiver that is no component has no object to match, so any press clears it.
    if (!component || &component->Object() != pressed) ClearFocus();
}

}  // namespace rm
