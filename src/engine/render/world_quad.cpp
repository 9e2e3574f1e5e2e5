/*
 * Carries rectangles with y up into window pixels and appends those that touch the visible area as
 * quads.
 */
#include "engine/render/world_quad.h"

#include "engine/render/screen.h"

namespace rm {

Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Rect ViewportRect() {
    const PixelRect viewport = Screen::Viewport();
    return {Vec2(viewport.x, viewport.y), Vec2(viewport.x + viewport.width, viewport.y + viewport.height)};
}

void AddWorldQuad(DrawList& list, const Mat4& toWindow, const Rect& visible, const AtlasRegion& region, Rect local,
                  Vec2 uvMin, Vec2 uvMax, Color color, BlendMode blend, bool wholePixels) {
    // Takes x and y without dividing by w, so `toWindow` must be affine.
    const auto place = [&](float x, float y) { return Vec2(toWindow * glm::vec4(x, y, 0, 1)); };
    std::array<Vec2, 4> corners = {place(local.min.x, local.max.y), place(local.max.x, local.max.y),
                                   place(local.max.x, local.min.y), place(local.min.x, local.min.y)};
    // A quad given a quarter turn fails this test too and keeps its fractional corners.
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x;
    if (wholePixels && upright) {
        // Two pieces that share an edge at 10.4 both move it to 10.
        for (Vec2& corner : corners) corner = glm::round(corner);
    }
    // Tested after rounding, so that it judges the quad as it will be drawn.
    if (!BoundsOf(corners).Overlaps(visible)) return;
    list.AddQuad(region, corners, uvMin, uvMax, color, blend);
}

}  // namespace rm
