#pragma once

#include "engine/canvas/scroll_view.h"

namespace rm {

/// A scroll view inside another that scrolls the other way, such as a list on a swipe page: a drag across the
/// list's own axis goes to the enclosing view, which moves instead. The choice is made once, as the drag begins, by
/// whether the finger went more sideways or more up and down; a view that scrolls both ways keeps every drag.
class CustomScrollView final : public ScrollView {
public:
    /// The enclosing view; without one, a drag across the axis moves nothing.
    Ref<ScrollView> parentScrollView;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Whether the drag under way belongs to the enclosing view.
    bool RoutesToParent() const { return routeToParent; }

private:
    bool routeToParent = false;
};

/// Whether a drag that has moved by `moved` runs across the axes a view scrolls, and so belongs to its parent.
bool DragBelongsToParent(const ScrollView& view, Vec2 moved);

}  // namespace rm
