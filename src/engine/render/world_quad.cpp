#include "engine/render/world_quad.h"

namespace rm {

void AddWorldQuad(DrawList& list, const Mat4& toWindow, const Rect& visible, const AtlasRegion& region, Rect local,
                  Vec2 uvMin, Vec2 uvMax, Color color, BlendMode blend) {
    const auto place = [&](float x, float y) { return Vec2(toWindow * glm::vec4(x, y, 0, 1)); };
    const std::array<Vec2, 4> corners = {place(local.min.x, local.max.y), place(local.max.x, local.max.y),
                                         place(local.max.x, local.min.y), place(local.min.x, local.min.y)};
    Rect box{corners[0], corners[0]};
    for (const Vec2& corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    if (!box.Overlaps(visible)) return;
    list.AddQuad(region, corners, uvMin, uvMax, color, blend);
}

}  // namespace rm
