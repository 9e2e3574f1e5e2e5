#include "engine/render/sprite.h"

#include <algorithm>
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
constexpr float largestPicture = TextureAtlas::pageSize - 2 * TextureAtlas::padding;
/// Pixels of overlap around each piece of a tiled picture.
constexpr float tileMargin = 2;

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

void Sprite::RasteriseTogether(std::span<const Wanted> wanted) {
    SpriteLibrary::RasteriseTogether(wanted);
}

std::uint8_t Sprite::AlphaAt(Vec2 point, float factor) const {
    const AtlasRegion& region = Region(factor);
    const Raster* raster = Find(RasterScale(factor), false, false);
    if (!raster) return 0;
    const Vec2Int pixels = region.pixels;
    if (raster->alpha.empty()) {
        const std::vector<std::uint32_t> drawn = SpriteLibrary::Draw(*this, view, pixels);
        raster->alpha.resize(drawn.size());
        std::ranges::transform(drawn, raster->alpha.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
    }
    // The atlas counts from the upper left.
    const int x = FloorToInt(point.x * static_cast<float>(pixels.x));
    const int y = FloorToInt((1 - point.y) * static_cast<float>(pixels.y));
    if (x < 0 || y < 0 || x >= pixels.x || y >= pixels.y) return 0;
    return raster->alpha[std::size_t(y) * pixels.x + x];
}

const Sprite::Raster* Sprite::Find(float scale, bool silhouette, bool tiled) const {
    if (!rasters.empty() && rasters.front().generation != SpriteLibrary::Generation()) rasters.clear();
    for (const Raster& raster : rasters) {
        if (raster.scale == scale && raster.silhouette == silhouette && raster.tiled == tiled) return &raster;
    }
    return nullptr;
}

const Sprite::Raster& Sprite::Keep(Raster raster) const {
    raster.generation = SpriteLibrary::Generation();
    return rasters.emplace_back(std::move(raster));
}

float Sprite::RasterScale(float factor) const {
    const float scale = Screen::PixelsPerUnit() * RoundUpToStep(factor);
    // A picture larger than a page is drawn at the largest size that fits, and stretched.
    const float longest = std::max(size.x, size.y);
    return longest * scale > largestPicture ? largestPicture / longest : scale;
}

const AtlasRegion& Sprite::RasterAt(float factor, bool silhouette) const {
    const float scale = RasterScale(factor);
    if (const Raster* made = Find(scale, silhouette, false)) return made->region;
    if (group) {
        // A rig draws its parts one after another, so they are all drawn now, onto one page, as one batch.
        SpriteLibrary::RasteriseParts(*this, factor);
        if (const Raster* made = Find(scale, silhouette, false)) return made->region;
    }
    const Vec2Int pixels = glm::max(Vec2Int(glm::round(size * scale)), Vec2Int(1));
    const AtlasRegion region = SpriteLibrary::Rasterise(*this, view, pixels, silhouette);
    return Keep({.scale = scale, .silhouette = silhouette, .region = region}).region;
}

std::span<const Sprite::Tile> Sprite::Tiles(float factor) const {
    // The pixel scale changes only with a new generation, so the same factor still means the same raster.
    if (lastTiles && factor == lastTilesFactor && lastTilesGeneration == SpriteLibrary::Generation()) {
        return lastTiles->tiles;
    }
    const float scale = Screen::PixelsPerUnit() * RoundUpToStep(factor);
    const Raster* made = Find(scale, false, true);
    if (!made) {
        std::vector<Tile> tiles;
        if (std::max(size.x, size.y) * scale <= largestPicture) {
            tiles.push_back({Region(factor), Rect{Vec2(0), Vec2(1)}});
        } else {
            tiles = CutIntoTiles(scale);
        }
        made = &Keep({.scale = scale, .tiled = true, .tiles = std::move(tiles)});
    }
    lastTiles = made;
    lastTilesFactor = factor;
    lastTilesGeneration = SpriteLibrary::Generation();
    return made->tiles;
}

std::vector<Sprite::Tile> Sprite::CutIntoTiles(float scale) const {
    const Vec2Int count(glm::ceil(size * scale / (largestPicture - 2 * tileMargin)));
    std::vector<Tile> tiles;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // In the file's coordinates, y down; each piece is drawn with a margin of its neighbours' pixels, so
            // that smoothing at its edges shows no seam.
            const Vec2 cell = size / Vec2(count);
            const Rect part{view.min + cell * Vec2(column, row), view.min + cell * Vec2(column + 1, row + 1)};
            const Rect drawn{glm::max(part.min - tileMargin / scale, view.min),
                             glm::min(part.max + tileMargin / scale, view.max)};
            const Vec2Int pixels = glm::max(Vec2Int(glm::round(drawn.Size() * scale)), Vec2Int(1));
            AtlasRegion region = SpriteLibrary::Rasterise(*this, drawn, pixels, false);
            const Vec2 uvSize = region.uvMax - region.uvMin;
            const Vec2 uvMin = region.uvMin + (part.min - drawn.min) / drawn.Size() * uvSize;
            region.uvMax = region.uvMin + (part.max - drawn.min) / drawn.Size() * uvSize;
            region.uvMin = uvMin;
            const Vec2 low = (part.min - view.min) / size, high = (part.max - view.min) / size;
            tiles.push_back({region, Rect{{low.x, 1 - high.y}, {high.x, 1 - low.y}}});
        }
    }
    return tiles;
}

}  // namespace rm
