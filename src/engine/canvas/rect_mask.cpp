/*
 * Works out a mask's clipping area in local space and its bounding box in the window.
 */
#include "engine/canvas/rect_mask.h"

#include "engine/scene/rect_layout.h"

namespace rm {

Rect RectMask::LocalClip() const {
    return insets.Shrink(Object().Layout().LocalRect());
}

Rect RectMask::WindowRect(const Mat4& localToWindow) const {
    const Rect local = LocalClip();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // A turn or a flip can make any corner the outermost, so all four are mapped before taking the
    // bounds.
    for (const Vec2 corner : {local.min, Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        const Vec2 window(localToWindow * glm::vec4(corner, 0, 1));
        min = glm::min(min, window);
        max = glm::max(max, window);
    }
    return {min, max};
}

}  // namespace rm
