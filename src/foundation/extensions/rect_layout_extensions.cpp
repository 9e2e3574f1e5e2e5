#include "foundation/extensions/rect_layout_extensions.h"

#include "engine/scene/rect_layout.h"

namespace rm {

void RectLayoutExtensions::SetLeft(RectLayout& rect, float inset) {
    rect.SetOffsets({inset, rect.OffsetMin().y}, rect.OffsetMax());
}

void RectLayoutExtensions::SetRight(RectLayout& rect, float inset) {
    rect.SetOffsets(rect.OffsetMin(), {-inset, rect.OffsetMax().y});
}

void RectLayoutExtensions::SetTop(RectLayout& rect, float inset) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -inset});
}

void RectLayoutExtensions::SetBottom(RectLayout& rect, float inset) {
    rect.SetOffsets({rect.OffsetMin().x, inset}, rect.OffsetMax());
}

Rect RectLayoutExtensions::GetWorldRect(const RectLayout& rect) {
    const auto corners = rect.WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

bool RectLayoutExtensions::FullyContains(const RectLayout& rect, const RectLayout& other) {
    const Rect outer = GetWorldRect(rect);
    const Rect inner = GetWorldRect(other);
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Vec3 RectLayoutExtensions::GetWorldPositionFromAnchoredPos(const RectLayout& rect, Vec2 anchoredPosition) {
    const SceneObject& object = rect.Object();
    const Ref<SceneObject> parent = object.Parent();
    if (!parent || !parent->HasRect()) return object.Position();
    // The same placement as the layout itself gives its pivot.
    const Rect outer = parent->Layout().LocalRect();
    const Vec2 regionMin = outer.min + outer.Size() * rect.AnchorMin();
    const Vec2 regionSize = outer.Size() * (rect.AnchorMax() - rect.AnchorMin());
    const Vec2 local = regionMin + regionSize * rect.Pivot() + anchoredPosition;
    return parent->LocalToWorld({local, object.LocalPosition().z});
}

Rect ScrollViewExtensions::TransformRectFromTo(const SceneObject& from, const SceneObject& to) {
    if (!from.HasRect() || !to.HasRect()) return {};
    const auto corners = from.Layout().WorldCorners();
    const Vec2 first(to.WorldToLocal(corners[0]));
    const Vec2 second(to.WorldToLocal(corners[1]));
    const Vec2 third(to.WorldToLocal(corners[2]));
    return {first, first + Vec2(third.x - second.x, second.y - first.y)};
}

}  // namespace rm
