/*
 * Finds the content position that shows a given child. Centred aims for the middle, then
 * WithoutGaps corrects that by comparing the content's and the viewport's rectangles in viewport
 * space. One entry point applies the result, the other only returns it. Both need `content` to be
 * set.
 */
#include "foundation/extensions/scroll_view_extensions.h"

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

// Without a viewport of its own, the scroll view's object serves as the view.
const SceneObject& Viewport(const ScrollView& scrollView) {
    return scrollView.viewport ? scrollView.viewport->Object() : scrollView.Object();
}

/// The content position that puts the child where the viewport's origin is.
Vec3 Centred(const ScrollView& scrollView, const RectLayout& child) {
    const SceneObject& viewport = Viewport(scrollView);
    const Vec3 view = viewport.LocalPosition() * viewport.LocalScale();
    // The child's position is in content units, so the content's scale brings it into the units of
    // the content's own position. At scale 1, with the viewport at its origin, a child at y -300
    // puts the content at y 300.
    const Vec3 item = child.Object().LocalPosition() * scrollView.content->Object().LocalScale();
    return {-(view.x + item.x), -(view.y + item.y), 0};
}

/// Moves `position` back by whatever gap the content, as it lies now, leaves inside the view.
Vec3 WithoutGaps(const ScrollView& scrollView, Vec3 position) {
    const SceneObject& viewport = Viewport(scrollView);
    const Rect content = ScrollViewExtensions::TransformRectFromTo(scrollView.content->Object(), viewport);
    const Rect view = viewport.Layout().LocalRect();
    for (int axis = 0; axis < 2; ++axis) {
        // If the content starts at 20 and the view at 0, the position goes back by 20. The next
        // line does the same for the far edge; content that overlaps an edge adds nothing.
        position[axis] -= std::max(content.min[axis] - view.min[axis], 0.0f);
        position[axis] -= std::min(content.max[axis] - view.max[axis], 0.0f);
    }
    return position;
}

}  // namespace

void ScrollViewExtensions::BringChildIntoView(ScrollView& scrollView, const RectLayout& child) {
    scrollView.StopMovement();
    SceneObject& content = scrollView.content->Object();
    content.SetLocalPosition(Centred(scrollView, child));
    // The content must already be at the centred place, since WithoutGaps measures the gaps where
    // the content lies at the time of the call.
    content.SetLocalPosition(WithoutGaps(scrollView, content.LocalPosition()));
}

Vec3 ScrollViewExtensions::TransformChildPositionIntoContentLocalPosition(const ScrollView& scrollView,
                                                                          const RectLayout& child) {
    return WithoutGaps(scrollView, Centred(scrollView, child));
}

Rect ScrollViewExtensions::TransformRectFromTo(const SceneObject& from, const SceneObject& to) {
    if (!from.HasRect() || !to.HasRect()) return {};
    const auto corners = from.Layout().WorldCorners();
    const Vec2 first(to.WorldToLocal(corners[0]));
    const Vec2 second(to.WorldToLocal(corners[1]));
    const Vec2 third(to.WorldToLocal(corners[2]));
    // The corners run lower-left, upper-left, upper-right, so the first pair gives the height and
    // the second the width.
    return {first, first + Vec2(third.x - second.x, second.y - first.y)};
}

}  // namespace rm
