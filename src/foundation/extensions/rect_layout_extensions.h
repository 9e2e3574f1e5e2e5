#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace rm {

class RectLayout;

namespace RectLayoutExtensions {

// Insets of a rectangle stretched over its parent, from the edge they name.
void SetLeft(RectLayout& rect, float inset);
void SetRight(RectLayout& rect, float inset);
void SetTop(RectLayout& rect, float inset);
void SetBottom(RectLayout& rect, float inset);
/// Moves the top inset to `endValue` over scaled time, leaving the rest as each step finds it.
Tween DOSetTop(RectLayout& rect, float endValue, float duration);

/// From the lower-left to the upper-right world corner.
Rect GetWorldRect(const RectLayout& rect);
/// Edges included.
bool FullyContains(const RectLayout& rect, const RectLayout& other);
/// Where the rectangle's pivot would be in the world with this anchored position, without moving it.
Vec3 GetWorldPositionFromAnchoredPos(const RectLayout& rect, Vec2 anchoredPosition);

}  // namespace RectLayoutExtensions
}  // namespace rm
