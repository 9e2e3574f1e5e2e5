#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "platform/font_face.h"

namespace rm {

/// The game's two typefaces, both read from assets/fonts/.
enum class FontWeight : std::uint8_t { Bold, Black };

/// A glyph packed into the texture atlas. `left` and `top` place its upper-left pixel from the pen on the baseline,
/// with y up; a blank glyph (a space) has no pixels and draws nothing.
struct CachedGlyph {
    AtlasRegion region;
    Vec2Int size{0};
    int left = 0;
    int top = 0;
    bool Blank() const { return size.x == 0; }
};

/// Font metrics and rasterised glyphs, per weight, pixel size and outline, for the program's lifetime. Glyphs are
/// packed into the texture atlas on first use; when the atlas is cleared (the pixel scale changed) they are forgotten
/// and packed again the next time they are drawn. A code the font lacks is shown as '?'.
class GlyphCache {
public:
    /// The largest pixel size glyphs are rasterised at; larger text scales these up, so that no glyph outgrows an
    /// atlas page.
    static constexpr int largestPixelSize = 400;

    /// The pixel size to rasterise at for text that spans `pixels`. Beyond small sizes it steps by about 6%, and the
    /// quads scale the rest, so that a tween of a size or a scale does not fill the atlas with sizes seen once.
    static int RasterSize(float pixels);

    static FontLineMetrics LineMetrics(FontWeight weight, int pixelSize);
    static int Advance(FontWeight weight, int pixelSize, char32_t code);
    static int Kerning(FontWeight weight, int pixelSize, char32_t left, char32_t right);
    static const CachedGlyph& Glyph(FontWeight weight, int pixelSize, int outline, char32_t code);
    /// The code that stands in for `code`: itself, or '?' when the font has no such glyph.
    static char32_t Shown(FontWeight weight, char32_t code);
};

}  // namespace rm
