#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rm {

/// Heights of one font at one pixel size, in pixels.
struct FontLineMetrics {
    int ascent = 0;    ///< From the baseline up to the tallest glyph.
    int descent = 0;   ///< From the baseline down, as a negative number.
    int lineSkip = 0;  ///< From one baseline to the next.
};

/// One glyph as pixels: white, with its coverage in alpha, cropped to what it inks. `left` and `top` place the
/// upper-left pixel from the pen on the baseline, with y up; a blank glyph has no pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint32_t> pixels;  ///< Row by row from the top, 0xAABBGGRR.
};

/// One font file, opened once and asked at whatever pixel size the text needs. A glyph may be rasterised with an
/// outline, a ring of `outline` pixels around it, for the ink edge that text wears on pictures.
class FontFace {
public:
    /// Throws, naming the file, when it is missing or not a font.
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FontLineMetrics LineMetrics(int pixelSize);
    bool HasGlyph(char32_t code) const;
    /// How far the pen moves after `code`.
    int Advance(char32_t code, int pixelSize);
    /// The correction between two neighbours, usually 0 or negative.
    int Kerning(char32_t left, char32_t right, int pixelSize);
    GlyphBitmap Rasterise(char32_t code, int pixelSize, int outline = 0);

private:
    struct Handle;

    void Use(int pixelSize, int outline);

    std::unique_ptr<Handle> handle;
    int currentSize = 0;
    int currentOutline = 0;
};

}  // namespace rm
