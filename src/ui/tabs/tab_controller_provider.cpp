/*
 * Keeps the first controller registered until it unregisters or its reference becomes empty;
 * registering the same one again changes nothing.
 */
#include "ui/tabs/tab_controller_provider.h"

#include "engine/core/log.h"

namespace rm {

void TabControllerProvider::RegisterInstance(ITabController& controller) {
    if (instance && instance.Get() != &controller) {
        Log::Error("An instance of ITabController was already registered.");
        return;
    }
    instance = &controller;
}

void TabControllerProvider::UnregisterInstance(ITabController& controller) {
    if (instance.Get() == &controller) instance = nullptr;
}

}  // namespace rm
