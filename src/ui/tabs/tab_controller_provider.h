#pragma once

#include "engine/core/ref.h"
#include "ui/tabs/i_tab_controller.h"

namespace rm {

/// Where anything finds the main menu's one tab controller. The controller registers as it is created, so whatever
/// takes it from here must be created after it.
class TabControllerProvider {
public:
    /// The registered controller, or empty.
    static Ref<ITabController> Instance() { return instance; }
    /// A second, different controller is refused with an error, and the first stays.
    static void RegisterInstance(ITabController& controller);
    /// Only the registered controller can take itself off.
    static void UnregisterInstance(ITabController& controller);

private:
    static inline Ref<ITabController> instance;
};

}  // namespace rm
