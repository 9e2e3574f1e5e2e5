/*
 * Compares each resize with the last reported size, not with the previous resize, so small steps
 * add up until they pass the threshold. Starting from -1 makes the first size count as a change.
 */
#include "foundation/effects/rect_layout_dimension_change_observer.h"

#include <cmath>

#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"

namespace rm {

void RectLayoutDimensionChangeObserver::OnCreated() {
    rt = Object().Layout();
}

void RectLayoutDimensionChangeObserver::OnRectResized() {
    if (!rt) return;
    const Vec2 size = rt->Size();
    if (std::abs(size.x - lastWidth) <= threshold && std::abs(size.y - lastHeight) <= threshold) return;
    OnRectLayoutDimensionChange.Raise(rt);
    lastWidth = size.x;
    lastHeight = size.y;
}

}  // namespace rm
