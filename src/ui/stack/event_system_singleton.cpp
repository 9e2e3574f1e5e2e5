/*
 * Switches the pointer's interface input, unless PreventInputStateChange holds it. SetInput also
 * needs a live instance and logs an error without one, while GiveBackInput works without it.
 */
#include "ui/stack/event_system_singleton.h"

#include "engine/core/log.h"
#include "engine/input/pointer.h"

namespace rm {

bool EventSystemSingleton::IsEnabled() {
    return Pointer::InterfaceInputEnabled();
}

void EventSystemSingleton::GiveBackInput() {
    if (PreventInputStateChange) return;
    Pointer::SetInterfaceInput(true);
}

void EventSystemSingleton::SetInput(bool enabled) {
    if (PreventInputStateChange) return;
    if (!instance) {
        Log::Error("No EventSystemSingleton instance!");
        return;
    }
    Pointer::SetInterfaceInput(enabled);
}

}  // namespace rm
