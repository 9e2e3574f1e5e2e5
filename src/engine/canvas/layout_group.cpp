/*
 * Keeps children arranged by comparing a snapshot of sizes and child identities with the one from
 * the last arrangement. `Arrange` collects the children, lets the subclass compute corners and
 * sizes, and then stores a new snapshot; `OnLateUpdate` calls it again when the snapshot differs.
 * `LinearLayout` does its sums in the object's local space and leaves the conversion to anchored
 * positions to `Place`.
 */
#include "engine/canvas/layout_group.h"

#include "engine/scene/rect_layout.h"

namespace rm {

void LayoutGroup::Arrange() {
    const std::vector<RectLayout*> children = LaidOutChildren();
    if (!children.empty()) ArrangeChildren(children);
    // Taken after arranging, so sizes that the arrangement itself set do not count as a change in
    // the next late update.
    arrangedFor = Inputs();
}

void LayoutGroup::OnLateUpdate() {
    if (Inputs() != arrangedFor) Arrange();
}

std::vector<std::pair<const void*, Vec2>> LayoutGroup::Inputs() const {
    std::vector<std::pair<const void*, Vec2>> inputs{{this, Object().Layout().Size()}};
    for (const RectLayout* child : LaidOutChildren()) inputs.emplace_back(child, child->Size());
    return inputs;
}

Rect LayoutGroup::Inner() const {
    return padding.Shrink(Object().Layout().LocalRect());
}

std::vector<RectLayout*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectLayout*> children;
    const SceneObject& object = Object();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveSelf() && child.HasRect()) children.push_back(&child.Layout());
    }
    return children;
}

void LayoutGroup::Place(RectLayout& child, Vec2 corner, Vec2 size) const {
    const Rect outer = Object().Layout().LocalRect();
    const Vec2 upperLeft(outer.min.x, outer.max.y);
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Offsets run from the anchor to the child's pivot. In a parent from (0, 0) to (200, 100), a
    // 50 by 30 child at corner (10, 60) with a central pivot gets (35, -25).
    child.SetAnchoredPosition(corner + size * child.Pivot() - upperLeft);
}

void LinearLayout::ArrangeChildren(const std::vector<RectLayout*>& children) {
    const Rect inner = Inner();
    const int across = 1 - axis;
    const bool controlAlong = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool controlAcross = axis == 0 ? controlChildHeight : controlChildWidth;
    const auto count = static_cast<float>(children.size());
    const float gaps = spacing * (count - 1);
    // `Arrange` passes at least one child, so the count is not zero. Three children in 320 with
    // spacing 10 get 100 each.
    const float shared = (inner.Size()[axis] - gaps) / count;

    float total = gaps;
    for (const RectLayout* child : children) total += controlAlong ? shared : child->Size()[axis];
    // Rows fill from the left and columns from the top; the alignment takes up the slack.
    const float alongShare = axis == 0 ? childAlignment.x : 1 - childAlignment.y;
    // Negative when the children are too long: 400 in a space of 300, aligned at 0.5, starts at
    // -50 and overflows equally at both ends.
    float along = (inner.Size()[axis] - total) * alongShare;
    for (RectLayout* child : children) {
        Vec2 size = child->Size();
        if (controlAlong) size[axis] = shared;
        if (controlAcross) size[across] = inner.Size()[across];
        const float slack = inner.Size()[across] - size[across];
        Vec2 corner;
        if (axis == 0) {
            corner = {inner.min.x + along, inner.min.y + slack * childAlignment.y};
        } else {
            // `along` counts down from the top, while `Place` wants the lower corner, hence the
            // child's height comes off too.
            corner = {inner.min.x + slack * childAlignment.x, inner.max.y - along - size.y};
        }
        Place(*child, corner, size);
        along += size[axis] + spacing;
    }
}

}  // namespace rm
