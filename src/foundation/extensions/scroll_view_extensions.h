#pragma once

#include "engine/core/math.h"

namespace rm {

class RectLayout;
class SceneObject;
class ScrollView;

namespace ScrollViewExtensions {

/// Stops the scroll view and moves its content so that `child`, a child of the content, is in the middle of the
/// view, as far as the content's edges allow: they never leave a gap inside the view.
void BringChildIntoView(ScrollView& scrollView, const RectLayout& child);
/// The content position `BringChildIntoView` would set, with the edges judged where the content is now. Moves
/// nothing.
Vec3 TransformChildPositionIntoContentLocalPosition(const ScrollView& scrollView, const RectLayout& child);
/// The rectangle of `from` in the local space of `to`; empty when either has no rectangle.
Rect TransformRectFromTo(const SceneObject& from, const SceneObject& to);

}  // namespace ScrollViewExtensions
}  // namespace rm
