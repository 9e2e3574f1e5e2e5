#include "engine/render/sprite.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture_atlas.h"

namespace rm {
namespace {

constexpr float smallestFactor = 1.0f / 16;
constexpr float largestFactor = 8;
constexpr float stepsPerOctave = 4;
/// A factor this close above a step still takes that step, so that rounding error does not double the pixels.
constexpr float stepTolerance = 0.1f;

float RoundUpToStep(float factor) {
    factor = std::clamp(factor, smallestFactor, largestFactor);
    const float steps = std::ceil(std::log2(factor) * stepsPerOctave - stepTolerance);
    return std::exp2(steps / stepsPerOctave);
}

}  // namespace

const Sprite& Sprite::Get(std::string_view name) {
    return SpriteLibrary::Get(name);
}

const AtlasRegion& Sprite::Region(float factor) const {
    return RasterAt(factor, false);
}

const AtlasRegion& Sprite::Silhouette(float factor) const {
    return RasterAt(factor, true);
}

const AtlasRegion& Sprite::RasterAt(float factor, bool silhouette) const {
    float scale = Screen::PixelsPerUnit() * RoundUpToStep(factor);
    // A picture larger than a page is drawn at the largest size that fits, and stretched.
    constexpr float largest = TextureAtlas::pageSize - 2 * TextureAtlas::padding;
    const float longest = std::max(size.x, size.y);
    if (longest * scale > largest) scale = std::floor(largest) / longest;

    const std::uint64_t generation = SpriteLibrary::Generation();
    if (!rasters.empty() && rasters.front().generation != generation) rasters.clear();
    for (const Raster& raster : rasters) {
        if (raster.scale == scale && raster.silhouette == silhouette) return raster.region;
    }
    const AtlasRegion region = SpriteLibrary::Rasterise(*this, scale, silhouette);
    return rasters.emplace_back(Raster{scale, silhouette, generation, region}).region;
}

}  // namespace rm
