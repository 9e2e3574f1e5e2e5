/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position. The
 * setters store their value and call Resolve, which carries on into child rectangles while the
 * outcome changes. In the other direction, FollowObject derives the anchored position when the
 * object itself is moved.
 */
#include "engine/scene/rect_layout.h"

#include "engine/scene/lifecycle.h"

namespace rm {

void RectLayout::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectLayout::SetPivot(Vec2 value) {
    pivot = value;
    Resolve();
}

void RectLayout::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Resolve();
}

void RectLayout::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Resolve();
}

void RectLayout::SetOffsets(Vec2 min, Vec2 max) {
    // With offsets 10 and -10 and a pivot of 0.5, the size delta is -20 and the anchored position
    // 10 - 20 * 0.5 = 0.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Resolve();
}

void RectLayout::SetSize(Vec2 value) {
    // Under anchors spanning 800 units, a size of 600 needs a delta of -200.
    SetSizeDelta(value - AnchorRegion().Size());
}

std::array<Vec3, 4> RectLayout::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const SceneObject& object = Object();
    return {object.LocalToWorld({min, 0}), object.LocalToWorld({min.x, max.y, 0}), object.LocalToWorld({max, 0}),
            object.LocalToWorld({max.x, min.y, 0})};
}

Rect RectLayout::AnchorRegion() const {
    const SceneObject* parent = Object().parent;
    const Rect outer = parent && parent->rect ? parent->rect->LocalRect() : Rect{};
    return {outer.min + outer.Size() * anchorMin, outer.min + outer.Size() * anchorMax};
}

Vec2 RectLayout::AnchorPoint() const {
    const Rect region = AnchorRegion();
    return region.min + region.Size() * pivot;
}

void RectLayout::Resolve() {
    SceneObject& object = Object();
    const Vec3 position{AnchorPoint() + anchoredPosition, object.localPosition.z};
    if (position != object.localPosition) {
        // Written directly, since SetLocalPosition would call FollowObject back.
        object.localPosition = position;
        object.InvalidateWorld();
    }

    const Vec2 oldSize = std::exchange(size, AnchorRegion().Size() + sizeDelta);
    // Children depend only on the local rectangle, so an unchanged one ends the descent. A new
    // pivot alone reaches them without a resize hook.
    if (std::exchange(resolved, LocalRect()) == LocalRect()) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectLayout* child = object.Child(i).rect) child->Resolve();
    }
    if (size != oldSize) Lifecycle::RectResized(object);
}

void RectLayout::FollowObject() {
    anchoredPosition = Vec2(Object().localPosition) - AnchorPoint();
}

}  // namespace rm
