/*
 * Picks the receiver of a drag as it begins and keeps the choice in `routeToParent`, so that the
 * later events of that drag reach the same view.
 */
#include "foundation/scroll/custom_scroll_view.h"

namespace rm {

bool DragBelongsToParent(const ScrollView& view, Vec2 moved) {
    // For a vertical list, a move of (30, 10) goes to the parent; a tie such as (20, 20) stays
    // here.
    const Vec2 size = glm::abs(moved);
    return (!view.horizontal && size.x > size.y) || (!view.vertical && size.x < size.y);
}

void CustomScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both views prepare for the drag.
    if (parentScrollView) parentScrollView->OnInitializePotentialDrag(event);
    ScrollView::OnInitializePotentialDrag(event);
}

void CustomScrollView::OnBeginDrag(const PointerEvent& event) {
    routeToParent = DragBelongsToParent(*this, event.position - event.pressPosition);
    if (!routeToParent) {
        ScrollView::OnBeginDrag(event);
    } else if (parentScrollView) {
        parentScrollView->OnBeginDrag(event);
    }
}

void CustomScrollView::OnDrag(const PointerEvent& event) {
    if (!routeToParent) {
        ScrollView::OnDrag(event);
    } else if (parentScrollView) {
        parentScrollView->OnDrag(event);
    }
}

void CustomScrollView::OnEndDrag(const PointerEvent& event) {
    if (!routeToParent) {
        ScrollView::OnEndDrag(event);
    } else if (parentScrollView) {
        parentScrollView->OnEndDrag(event);
    }
    // Cleared only after the end has been passed on, since the branch above still needs it.
    routeToParent = false;
}

}  // namespace rm
