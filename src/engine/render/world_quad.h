#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rm {

/// Appends the part of `region` between the normalised `uvMin` and `uvMax` (0, 0 at its upper left) over `local`, a
/// rectangle with y up that `toWindow` carries into window pixels. Skips it when it lies wholly outside `visible`.
/// The smallest rectangle around the points; they must not be none.
Rect BoundsOf(std::span<const Vec2> points);
/// The screen's viewport as a rectangle in window pixels.
Rect ViewportRect();

void AddWorldQuad(DrawList& list, const Mat4& toWindow, const Rect& visible, const AtlasRegion& region, Rect local,
                  Vec2 uvMin, Vec2 uvMax, Color color, BlendMode blend);

}  // namespace rm
