#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rm {

/// The smallest rectangle around the points; they must not be none.
Rect BoundsOf(std::span<const Vec2> points);
/// The screen's viewport as a rectangle in window pixels.
Rect ViewportRect();

/// Appends the part of `region` between the normalised `uvMin` and `uvMax` (0, 0 at its upper left) over `local`, a
/// rectangle with y up that `toWindow` carries into window pixels. Skips it when it lies wholly outside `visible`.
/// With `wholePixels`, a quad that stays upright lands on whole pixels: pieces of one picture laid edge to edge then
/// meet without a seam on any renderer, where a renderer that rounds each piece's edges on its own would leave a
/// line of pixels drawn twice or not at all.
void AddWorldQuad(DrawList& list, const Mat4& toWindow, const Rect& visible, const AtlasRegion& region, Rect local,
                  Vec2 uvMin, Vec2 uvMax, Color color, BlendMode blend, bool wholePixels = false);

}  // namespace rm
