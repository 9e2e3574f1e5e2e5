#include "ui/stack/menu_container.h"

#include "engine/canvas/canvas.h"

namespace rm {

int MenuContainer::SortingOrder() const {
    return canvas->sortingOrder + 1;
}

void MenuContainer::OnStarted() {
    // Index 1 lands at 0 in an empty stack, and the backdrop then goes in front of it, whichever starts first.
    CanvasController::InsertAtIndex(*this, 1);
    if (HeaderController::instance) HeaderController::instance->Show(*this);
}

}  // namespace rm
