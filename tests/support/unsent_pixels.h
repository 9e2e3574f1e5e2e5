#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/texture_atlas.h"

namespace rm {

/// What the device is to be sent at `pixel` of the page, from the pictures packed since it was last sent; 0 where
/// none of them lies.
inline std::uint32_t UnsentPixel(int page, Vec2Int pixel) {
    const auto& unsent = TextureAtlas::PageAt(page).unsent;
    for (auto patch = unsent.rbegin(); patch != unsent.rend(); ++patch) {
        const PixelRect& rect = patch->rect;
        const Vec2Int at = pixel - Vec2Int(rect.x, rect.y);
        if (at.x < 0 || at.y < 0 || at.x >= rect.width || at.y >= rect.height) continue;
        return patch->pixels[std::size_t(at.y) * rect.width + at.x];
    }
    return 0;
}

}  // namespace rm
