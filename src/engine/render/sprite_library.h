#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace rm {

class Sprite;
struct AtlasRegion;

/// Reads the art once per process and keeps every sprite it has made. After the atlas is cleared, as it is when the
/// screen's pixel scale changes, each sprite rasterises again on its next use.
class SpriteLibrary {
public:
    /// "folder/file" or "folder/file#group"; throws naming the file (and the group).
    static const Sprite& Get(std::string_view name);
    /// Every named group of a file, in drawing order: the parts of a rig.
    static std::vector<const Sprite*> Groups(std::string_view file);
    /// How many pictures have been rasterised so far: for tests and the benchmark.
    static int RasterCount();

private:
    friend class Sprite;

    static std::unique_ptr<Sprite> Make(const std::string& name);
    /// Draws the part `view` of the sprite's file (y down) at `pixels` and counts it.
    static std::vector<std::uint32_t> Draw(const Sprite& sprite, Rect view, Vec2Int pixels);
    /// Draws the part `view` of the sprite's file (y down) into `pixels` and packs it into the atlas.
    static AtlasRegion Rasterise(const Sprite& sprite, Rect view, Vec2Int pixels, bool silhouette);
    /// Rasterises every group of the part's file at `factor` that lacks a raster there, in colour and in white, and
    /// packs them all onto one page: a rig's parts are drawn one after another, so this makes a figure one batch.
    static void RasteriseParts(const Sprite& part, float factor);
    /// Rasterises each sprite at its factor where it lacks a raster there, in colour and in white, all onto one page
    /// unless they are too many for one.
    static void RasteriseTogether(std::span<const Sprite::Wanted> sprites);
    /// Counts the times the atlas lost its pictures; a raster from an older count is gone.
    static std::uint64_t Generation();
};

}  // namespace rm
