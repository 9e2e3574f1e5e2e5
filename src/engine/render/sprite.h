#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/svg_document.h"

namespace rm {

/// A picture drawn from an SVG file under assets/art/, or from one named group of it: "actors/hero" is the whole
/// file, "actors/hero#head" its group `head`. Sizes are in the file's own units, which the canvas takes as canvas
/// units and the world as hundredths of a world unit. Sprites last as long as the program, so a plain pointer to one
/// is safe to keep; they are rasterised on first use at the screen's pixel scale, and again after it changes.
///
/// The file may say, on its root or on a group: `data-pivot="x y"` in its own units (the centre by default),
/// `data-border="left top right bottom"` (or `data-slice`) for nine-slicing, `data-parent="group"` for how a rig's
/// groups nest, and `data-hidden="true"` for a group that is drawn only when asked for by name.
class Sprite {
public:
    /// Throws, naming the file, when it is missing, malformed or has no such group.
    static const Sprite& Get(std::string_view name);

    const std::string& Name() const { return name; }
    Vec2 Size() const { return size; }
    /// Normalised: (0, 0) is the lower left.
    Vec2 Pivot() const { return pivot; }
    Insets Border() const { return border; }
    /// The group that this group hangs from in a rig, or empty.
    const std::string& ParentGroup() const { return parentGroup; }
    /// Where it lies in its file, in the file's units with y up: for placing a rig's parts.
    Rect BoundsInFile() const { return boundsInFile; }
    /// The pivot in the file's units with y up.
    Vec2 PivotInFile() const { return boundsInFile.min + pivot * size; }
    bool IsHidden() const { return hidden; }

    /// Rasterises at the present pixel scale if need be. A world sprite that covers more or fewer pixels than a
    /// canvas unit has asks for that `factor`; it is rounded up to a quarter octave, so a zoom does not rasterise
    /// every frame.
    const AtlasRegion& Region(float factor = 1) const;
    /// How opaque `Region(factor)` is at the normalised `point` ((0, 0) is the lower left), from 0 to 255, as
    /// hit-testing reads it; nothing outside the picture. The device keeps the pixels, so the first ask draws the
    /// raster again and keeps its alpha.
    std::uint8_t AlphaAt(Vec2 point, float factor = 1) const;
    /// The same shape in plain white, for flashes and colour overrides, which tint it.
    const AtlasRegion& Silhouette(float factor = 1) const;
    /// A group of a rig: `Region` draws every part of its file together.
    bool IsPart() const { return group != nullptr; }
    /// One sprite at one factor.
    struct Wanted {
        const Sprite* sprite;
        float factor;
    };
    /// Rasterises each sprite at its factor, in colour and in white where it lacks them, all packed at once onto as
    /// few pages as they fit: for art drawn ahead, such as every figure a scene keeps waiting. A part of a rig is
    /// drawn alone, not with every part of its file as `Region` does.
    static void RasteriseTogether(std::span<const Wanted> wanted);

    /// One piece of a picture too large for a page.
    struct Tile {
        AtlasRegion region;
        Rect part;  ///< Normalised, like the pivot.
    };
    /// The picture at full sharpness, in pieces that each fit a page: just one, `Region`, unless it is too large.
    /// `Region` itself draws such a picture as large as a page allows and leaves it to be stretched.
    std::span<const Tile> Tiles(float factor = 1) const;

private:
    friend class SpriteLibrary;

    struct Raster {
        float scale = 0;
        bool silhouette = false;
        bool tiled = false;
        std::uint64_t generation = 0;
        AtlasRegion region;
        std::vector<Tile> tiles;
        /// The region's alpha row by row from the top, once it has been hit-tested.
        mutable std::vector<std::uint8_t> alpha;
    };

    /// The raster made for these settings since the atlas was last cleared, or null.
    const Raster* Find(float scale, bool silhouette, bool tiled) const;
    const Raster& Keep(Raster raster) const;
    /// Pixels to a unit for a raster at `factor`: the screen's scale rounded up a step, or less for a large picture.
    float RasterScale(float factor) const;
    const AtlasRegion& RasterAt(float factor, bool silhouette) const;
    std::vector<Tile> CutIntoTiles(float scale) const;

    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Insets border;
    std::string parentGroup;
    Rect boundsInFile;
    bool hidden = false;
    const SvgDocument* document = nullptr;
    const SvgDocument::Element* group = nullptr;
    Rect view;                           ///< The bounds in the file's own coordinates, y down.
    mutable std::deque<Raster> rasters;  // A deque, so that a region handed out stays put.
    // The tiles asked for last, as every copy of a sprite on screen usually asks for the same again.
    mutable const Raster* lastTiles = nullptr;
    mutable float lastTilesFactor = 0;
    mutable std::uint64_t lastTilesGeneration = 0;
};

}  // namespace rm
