/*
 * Derives the header's order from the canvas's current one at each call.
 */
#include "ui/stack/stacked_screen.h"

#include "engine/canvas/canvas.h"

namespace rm {

int StackedScreen::SortingOrder() const {
    return canvas->sortingOrder + 1;
}

}  // namespace rm
