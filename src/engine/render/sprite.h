#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rm {

/// A picture drawn from an SVG file under assets/art/, or from one named group of it: "actors/hero" is the whole
/// file, "actors/hero#head" its group `head`. Sizes are in the file's own units, which the canvas takes as canvas
/// units and the world as hundredths of a world unit. Sprites last as long as the program, so a plain pointer to one
/// is safe to keep; they are rasterised on first use at the screen's pixel scale, and again after it changes.
///
/// The file may say, on its root or on a group: `data-pivot="x y"` in its own units (the centre by default),
/// `data-border="left top right bottom"` for nine-slicing, and `data-parent="group"` for how a rig's groups nest.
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

    /// Rasterises at the present pixel scale if need be.
    const AtlasRegion& Region() const;

private:
    friend class SpriteLibrary;

    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Insets border;
    std::string parentGroup;
    Rect boundsInFile;
    mutable AtlasRegion region;
    mutable float rasterScale = 0;
};

}  // namespace rm
