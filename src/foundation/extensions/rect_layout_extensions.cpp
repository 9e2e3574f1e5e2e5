/*
 * Reads and writes a rectangle's edges as insets, and works out where rectangles lie in the world.
 * The setters replace one component of the two offsets and write the other three back unchanged.
 * The world queries move nothing.
 */
#include "foundation/extensions/rect_layout_extensions.h"

#include "engine/scene/rect_layout.h"

namespace rm {

void RectLayoutExtensions::SetLeft(RectLayout& rect, float inset) {
    rect.SetOffsets({inset, rect.OffsetMin().y}, rect.OffsetMax());
}

void RectLayoutExtensions::SetRight(RectLayout& rect, float inset) {
    // Offsets grow to the right and upwards, so an inset from the right or top edge is stored
    // negated: 20 becomes -20.
    rect.SetOffsets(rect.OffsetMin(), {-inset, rect.OffsetMax().y});
}

void RectLayoutExtensions::SetTop(RectLayout& rect, float inset) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -inset});
}

void RectLayoutExtensions::SetBottom(RectLayout& rect, float inset) {
    rect.SetOffsets({rect.OffsetMin().x, inset}, rect.OffsetMax());
}

Tween RectLayoutExtensions::DOSetTop(RectLayout& rect, float endValue, float duration) {
    // The tween runs on the raw offset, hence the negated target: an inset of 30 ends at -30.
    return Tween::To<float>(
        rect, [&rect] { return rect.OffsetMax().y; },
        [&rect](float y) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, y}); }, -endValue, duration);
}

Rect RectLayoutExtensions::GetWorldRect(const RectLayout& rect) {
    const auto corners = rect.WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

bool RectLayoutExtensions::FullyContains(const RectLayout& rect, const RectLayout& other) {
    const Rect outer = GetWorldRect(rect);
    const Rect inner = GetWorldRect(other);
    // Both are upright rectangles, so two opposite corners inside mean that the whole is inside.
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Vec3 RectLayoutExtensions::GetWorldPositionFromAnchoredPos(const RectLayout& rect, Vec2 anchoredPosition) {
    const SceneObject& object = rect.Object();
    const Ref<SceneObject> parent = object.Parent();
    // Without a parent rectangle there are no anchors to measure from, so the current position is
    // returned and `anchoredPosition` is ignored.
    if (!parent || !parent->HasRect()) return object.Position();
    // The same placement as the layout itself gives its pivot.
    const Rect outer = parent->Layout().LocalRect();
    // A parent 100 by 50 centred on its origin, with both anchors at 0.5, gives a region of no
    // size at (0, 0), so the anchored position (10, 0) is itself the local position.
    const Vec2 regionMin = outer.min + outer.Size() * rect.AnchorMin();
    const Vec2 regionSize = outer.Size() * (rect.AnchorMax() - rect.AnchorMin());
    const Vec2 local = regionMin + regionSize * rect.Pivot() + anchoredPosition;
    return parent->LocalToWorld({local, object.LocalPosition().z});
}

}  // namespace rm
