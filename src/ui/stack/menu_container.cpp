#include "ui/stack/menu_container.h"

namespace rm {

void MenuContainer::OnStarted() {
    // Index 1 lands at 0 in an empty stack, and the backdrop then goes in front of it, whichever starts first.
    CanvasController::InsertAtIndex(*this, 1);
    if (HeaderController::instance) HeaderController::instance->Show(*this);
}

}  // namespace rm
