#pragma once

#include "engine/scene/component.h"

namespace rm {

/// The app's input lock: switches every tap on the interface off or on, for show animations, tutorials and
/// transitions. It is a switch, not a count: one `EnableInput` undoes any number of `DisableInput`s. Each scene that
/// takes input carries one; the last created serves.
class EventSystemSingleton final : public Component {
public:
    /// While set, nobody changes the lock: tutorial steps hold the state they need this way.
    static inline bool PreventInputStateChange = false;

    static void DisableInput() { SetInput(false); }
    static void EnableInput() { SetInput(true); }
    /// For a screen that took the lock and goes with its scene before it gave it back: the lock must not outlive
    /// it. The scene's own singleton may have gone first in the same sweep, so this needs none.
    static void GiveBackInput();
    static bool IsEnabled();
    /// Whether a scene that takes input is loaded.
    static bool Exists() { return static_cast<bool>(instance); }

private:
    void OnCreated() override { instance = this; }
    static void SetInput(bool enabled);

    static inline Ref<EventSystemSingleton> instance;
};

}  // namespace rm
