/*
 * Checks font measurements mostly against each other instead of against exact pixel counts. The
 * second test needs the font at the path below to be installed.
 */
#include "platform/font_face.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr const char* blackFont = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

TEST(FontFace, NamesTheFileItCannotRead) {
    try {
        FontFace face("/nowhere/Missing.otf");
        FAIL() << "a missing font opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("/nowhere/Missing.otf"));
    }
}

TEST(FontFace, PlacesGlyphsFromThePenOnTheBaseline) {
    FontFace face(blackFont);
    const FontLineMetrics line = face.LineMetrics(40);
    EXPECT_GT(line.ascent, 0);
    EXPECT_LT(line.descent, 0);
    // Descent is negative below the baseline, so subtracting it adds its depth to the ascent.
    EXPECT_GE(line.lineSkip, line.ascent - line.descent);

    // A bitmap's top is counted upward from the baseline, so a glyph taller than its top reaches
    // below the line.
    const GlyphBitmap capital = face.Rasterise(U'H', 40);
    const GlyphBitmap descender = face.Rasterise(U'p', 40);
    EXPECT_NEAR(capital.top, capital.height, 1);  // A capital sits on the baseline.
    EXPECT_LT(descender.top, descender.height);   // A descender hangs below it.
    EXPECT_EQ(capital.pixels.size(), std::size_t(capital.width) * capital.height);
    EXPECT_GT(face.Advance(U'H', 40), capital.width);
    // Half as much again, instead of double, leaves room for rounding yet fails if the size stays
    // at 40.
    EXPECT_GT(face.Advance(U'H', 80), face.Advance(U'H', 40) * 3 / 2);  // Sizes change between calls.
    EXPECT_TRUE(face.Rasterise(U' ', 40).pixels.empty());
    EXPECT_FALSE(face.HasGlyph(0xe000));
}

}  // namespace
}  // namespace rm
