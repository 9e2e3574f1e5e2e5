/*
 * Checks how rich text becomes placed characters, how glyphs become atlas pixels and how a text
 * component turns both into quads. The layout tests parse a string, arrange it in a rectangle and
 * compare pens, sizes and line counts, with y pointing up. The glyph tests read ink back from the
 * atlas, and the component tests populate a draw list and count or inspect its vertices. Asset
 * root, inline pictures and atlas are shared static state, so a test sets or clears what it relies
 * on before it measures.
 */
#include "engine/text/text_layout.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/text.h"
#include "engine/text/text_mesh.h"
#include "support/engine_test.h"
#include "support/unsent_pixels.h"
#include "text_assets.h"

namespace rm {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        UseTextAssets();
        // Pictures are registered globally, so one left by an earlier test would change how a
        // sprite tag is laid out here.
        InlineSprites::Clear();
        style.fontSize = 40;
    }

    // Arranges with `style` as it stands at the call, so a test changes the style first and then
    // arranges again. Each call overwrites `parsed`; layouts kept from earlier calls are read only
    // through their own pens and sizes.
    TextLayout Arrange(std::string_view text, Rect area = {{0, 0}, {400, 200}}) {
        parsed = ParseRichText(text);
        return TextLayout::Arrange(parsed, style, area, 1);
    }

    /// The text of each line, read back from the pens' heights.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const PlacedCharacter& placed : layout.characters) {
            // Line breaks are placed characters too. Skipping them means an empty line leaves no
            // entry: "one\n\ntwo" reads back as two strings although its line count is 3.
            if (placed.character.code == U'\n') continue;
            if (!baseline || placed.pen.y != *baseline) lines.emplace_back();
            baseline = placed.pen.y;
            // Cuts the code to one byte, so this helper reads back ASCII text only.
            lines.back() += char(placed.character.code);
        }
        return lines;
    }

    TextStyle style;
    std::vector<RichCharacter> parsed;
};

TEST_F(TextLayoutTest, WrapsAtSpacesThenInsideWordsTooLongForALine) {
    const Rect narrow{{0, 0}, {180, 400}};
    // The space at which a line breaks stays at the end of the upper line, hence "the moor " with
    // its trailing space.
    EXPECT_THAT(Lines(Arrange("the moor is wide", narrow)), ElementsAre("the moor ", "is wide"));
    const float width = GlyphCache::Advance(style.weight, 40, U'a');
    // As many letters as fit in the width, rounded down. If an 'a' advanced 22 units, 180 / 22
    // would give 8, and the three letters added next would have to move to a second line.
    const std::string full(std::size_t(narrow.Width() / width), 'a');
    EXPECT_THAT(Lines(Arrange(full + "aaa", narrow)), ElementsAre(full, "aaa"));
    EXPECT_THAT(Lines(Arrange("one\n\ntwo", narrow)), ElementsAre("one", "two"));
    EXPECT_EQ(Arrange("one\n\ntwo", narrow).lineCount, 3);

    const TextLayout layout = Arrange("the moor is wide and the night is long", narrow);
    EXPECT_LE(layout.textSize.x, narrow.Width());
    EXPECT_FALSE(layout.overflows);

    style.wrap = false;
    EXPECT_THAT(Lines(Arrange("the moor is wide", narrow)), ElementsAre("the moor is wide"));
    // Without wrapping, the one line runs past the 180 units, and the layout reports that instead
    // of breaking it.
    EXPECT_TRUE(Arrange("the moor is wide", narrow).overflows);
}

TEST_F(TextLayoutTest, BreaksBetweenCjkCharactersWithoutSpaces) {
    // The same three-byte character five times, so lines of 2, 2 and 1.
    const TextLayout layout =
        Arrange("\xe3\x81\x82\xe3\x81\x82\xe3\x81\x82\xe3\x81\x82\xe3\x81\x82", {{0, 0}, {100, 400}});
    EXPECT_EQ(layout.lineCount, 3);  // About 40 units each, so two to a line.
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock) {
    // Centred on the origin, so the three alignments have simple answers: lines start at -200, end
    // at 200 or have their middle at 0.
    const Rect area{{-200, -100}, {200, 100}};
    style.horizontal = HorizontalAlignment::Left;
    const float left = Arrange("ab", area).characters[0].pen.x;
    style.horizontal = HorizontalAlignment::Right;
    const TextLayout right = Arrange("ab", area);
    style.horizontal = HorizontalAlignment::Center;
    const TextLayout centred = Arrange("ab", area);

    EXPECT_FLOAT_EQ(left, -200);
    EXPECT_FLOAT_EQ(right.characters[0].pen.x + right.textSize.x, 200);
    EXPECT_NEAR(centred.characters[0].pen.x + centred.textSize.x / 2, 0, 1e-3);

    style.vertical = VerticalAlignment::Top;
    const float top = Arrange("a\nb", area).characters[0].pen.y;
    style.vertical = VerticalAlignment::Bottom;
    const float bottom = Arrange("a\nb", area).characters[0].pen.y;
    style.vertical = VerticalAlignment::Middle;
    const float middle = Arrange("a\nb", area).characters[0].pen.y;
    const float block = Arrange("a\nb", area).textSize.y;
    // Top and bottom alignment differ by the height the block leaves free. A block 90 high in this
    // area of 200 would start 110 lower when aligned to the bottom, and the middle lies halfway
    // between.
    EXPECT_NEAR(top - bottom, area.Height() - block, 1e-3);
    EXPECT_NEAR(middle, (top + bottom) / 2, 1e-3);
}

TEST_F(TextLayoutTest, MarginsAndLineSpacingMoveTheText) {
    const Rect area{{0, 0}, {400, 200}};
    const TextLayout plain = Arrange("a\nb", area);
    // The first margin pushes the text right by 30, and the second pushes it down by 20, which
    // lowers the pen since y points up.
    style.margins = {30, 20, 0, 0};
    style.lineSpacing = 0.5f;
    const TextLayout spaced = Arrange("a\nb", area);

    EXPECT_FLOAT_EQ(spaced.characters[0].pen.x, 30);
    EXPECT_FLOAT_EQ(spaced.characters[0].pen.y, plain.characters[0].pen.y - 20);
    // Character 1 is the line break, so character 2 is the 'b' on the second line.
    const float plainGap = plain.characters[0].pen.y - plain.characters[2].pen.y;
    const float spacedGap = spaced.characters[0].pen.y - spaced.characters[2].pen.y;
    // Line spacing is a fraction of the font size added between baselines: 0.5 * 40 is 20 units.
    EXPECT_NEAR(spacedGap - plainGap, 0.5f * style.fontSize, 1e-3);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
    style.autoSize = true;
    style.minSize = 10;
    style.maxSize = 80;
    const Rect box{{0, 0}, {300, 100}};
    const std::string_view text = "a hiker crosses the haunted moor day after day";

    const TextLayout shrunk = Arrange(text, box);
    EXPECT_GT(shrunk.fontSize, style.minSize);
    EXPECT_LT(shrunk.fontSize, style.maxSize);
    EXPECT_FALSE(shrunk.overflows);
    style.autoSize = false;
    // Proves that the chosen size is the largest, to within one unit: with automatic sizing off,
    // the same text one unit bigger must no longer fit the box.
    style.fontSize = shrunk.fontSize + 1;
    EXPECT_TRUE(Arrange(text, box).overflows) << "a larger size would have fitted";

    style.autoSize = true;
    // Text with room to spare grows to the maximum, even though the style's own font size is
    // smaller.
    EXPECT_FLOAT_EQ(Arrange("hi", {{0, 0}, {300, 200}}).fontSize, 80);
    // Nothing fits a height of 5, so the search stops at the minimum size and reports the
    // overflow.
    const TextLayout hopeless = Arrange(text, {{0, 0}, {300, 5}});
    EXPECT_FLOAT_EQ(hopeless.fontSize, 10);
    EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheirShapeOnTheLineAndKeepOffTheLettersBesideThem) {
    // The picture is given as twice as wide as high, and its region comes from a function. The
    // layout needs only the proportions.
    InlineSprites::SetPicture(1, {Vec2(200, 100), [] { return AtlasRegion::White(); }});
    const TextLayout layout = Arrange("a<sprite=1>b");
    const Rect sprite = layout.characters[1].spriteRect;
    EXPECT_NEAR(sprite.Width(), 2 * sprite.Height(), 1e-3);
    EXPECT_LT(sprite.min.y, layout.characters[1].pen.y);  // It reaches below the baseline, as the descenders do.
    // A price such as "60" and its coin: neither letter touches the picture.
    const float a = GlyphCache::Advance(style.weight, 40, U'a');
    // The gap is measured from where the 'a' ends, its pen plus its advance, so the more than 2
    // units are added room and not part of the letter.
    EXPECT_GT(sprite.min.x - (layout.characters[0].pen.x + a), 2);
    EXPECT_GT(layout.characters[2].pen.x - sprite.max.x, 2);

    // A space already keeps them apart, and the picture takes no more room beside it.
    const TextLayout spaced = Arrange("<sprite=1> b");
    EXPECT_FLOAT_EQ(spaced.characters[0].spriteRect.min.x, spaced.characters[0].pen.x);
    EXPECT_FLOAT_EQ(spaced.characters[1].pen.x, spaced.characters[0].spriteRect.max.x);
}

TEST_F(TextLayoutTest, PreferredSizeIsUnwrappedWidthAndWrappedHeight) {
    TextMesh mesh;
    style.margins = {10, 5, 10, 5};
    const Rect narrow{{0, 0}, {150, 100}};
    // The two halves come from different layouts: the width as if the text never wrapped, the
    // height as wrapped in the given rectangle.
    const Vec2 preferred = mesh.PreferredSize("the moor is wide", style, narrow, 1);
    style.wrap = false;
    // A layout's text size leaves the margins out, so they are added here: 10 + 10 across, and 5 +
    // 5 for the height below.
    EXPECT_NEAR(preferred.x, Arrange("the moor is wide", narrow).textSize.x + 20, 1e-3);
    style.wrap = true;
    const TextLayout wrapped = Arrange("the moor is wide", narrow);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_NEAR(preferred.y, wrapped.textSize.y + 10, 1e-3);
}

TEST(GlyphCache, PacksInkedGlyphsIntoTheAtlasAndAgainAfterItIsCleared) {
    UseTextAssets();
    TextureAtlas::Clear();
    // Counts the glyph's pixels whose top byte is above 128. The region holds texture coordinates,
    // so they are multiplied by the page size and rounded, since float error could otherwise land
    // on the neighbouring pixel.
    const auto inkAt = [](const CachedGlyph& glyph) {
        const Vec2Int corner = glm::round(glyph.region.uvMin * float(TextureAtlas::pageSize));
        int inked = 0;
        for (int y = 0; y < glyph.size.y; ++y) {
            for (int x = 0; x < glyph.size.x; ++x) {
                inked += (UnsentPixel(glyph.region.page, corner + Vec2Int(x, y)) >> 24) > 128;
            }
        }
        return inked;
    };
    const CachedGlyph plain = GlyphCache::Glyph(FontWeight::Black, 40, 0, U'A');
    EXPECT_GT(inkAt(plain), plain.size.x * plain.size.y / 4);
    EXPECT_GT(plain.top, 20);  // A capital stands well above the baseline.
    EXPECT_TRUE(GlyphCache::Glyph(FontWeight::Black, 40, 0, U' ').Blank());

    const CachedGlyph outlined = GlyphCache::Glyph(FontWeight::Black, 40, 3, U'A');
    // An outline of 3 adds 3 pixels on every side: 6 to each dimension, with the left edge 3
    // further left and the top 3 higher.
    EXPECT_EQ(outlined.size, plain.size + Vec2Int(6));
    EXPECT_EQ(outlined.left, plain.left - 3);
    EXPECT_EQ(outlined.top, plain.top + 3);

    // Clearing the atlas drops the pixels that `plain` pointed at. Asking for the same glyph again
    // must draw it anew, and not answer with the old region.
    TextureAtlas::Clear();
    const CachedGlyph repacked = GlyphCache::Glyph(FontWeight::Black, 40, 0, U'A');
    EXPECT_GT(inkAt(repacked), plain.size.x * plain.size.y / 4);
    EXPECT_EQ(GlyphCache::Shown(FontWeight::Black, 0xe000), U'?');  // A private-use code the font lacks.
}

TEST(GlyphCache, RasterisesLargeTextAtAFewSizesOnly) {
    EXPECT_EQ(GlyphCache::RasterSize(0.2f), 1);
    EXPECT_EQ(GlyphCache::RasterSize(37.4f), 37);
    std::set<int> sizes;
    // These are 1344 different pixel sizes, which must share fewer than 40 raster sizes while none
    // is more than 3.5% off. At 100 pixels, anything from 96.5 to 103.5 will do.
    for (float pixels = 64; pixels < 400; pixels += 0.25f) {
        const int size = GlyphCache::RasterSize(pixels);
        EXPECT_NEAR(size, pixels, pixels * 0.035f);
        sizes.insert(size);
    }
    EXPECT_LT(sizes.size(), 40u);
    EXPECT_EQ(GlyphCache::RasterSize(1e6f), GlyphCache::largestPixelSize);
}

class TextTest : public EngineTest {
protected:
    TextTest() { UseTextAssets(); }

    // The builder callback has to run before LoadScene returns, since `made` is filled inside it
    // and dereferenced straight after.
    Text& MakeText(std::string content) {
        Text* made = nullptr;
        LoadScene([&](SceneBuilder& scene) {
            made = &scene.Root("label").Size({600, 200}).Add<Text>();
            made->SetText(std::move(content));
            made->style.fontSize = 40;
        });
        return *made;
    }

    static int Quads(Text& text) {
        DrawList list;
        text.Populate(list, 1);
        // A quad is two triangles, hence six indices.
        return int(list.Indices().size() / 6);
    }
};

TEST_F(TextTest, DrawsOnlyTheVisibleCharactersWithTheirOutlines) {
    Text& text = MakeText("ab cd\nef");
    EXPECT_EQ(text.CharacterCount(), 8);
    EXPECT_EQ(Quads(text), 6);  // The space and the line break draw nothing.
    // Counts characters, not quads: the first four are "ab c", and the space among them draws
    // nothing, so 3 quads remain.
    text.style.visibleCharacters = 4;
    EXPECT_EQ(Quads(text), 3);
    text.style.visibleCharacters = 0;
    EXPECT_EQ(Quads(text), 0);
    text.style.visibleCharacters = -5;
    EXPECT_EQ(Quads(text), 0);
    text.style.visibleCharacters = TextStyle::allCharacters;
    text.style.outlineWidth = 4;
    // An outlined character takes two quads, one for the outline and one for the fill, so 6
    // becomes 12.
    EXPECT_EQ(Quads(text), 12);
}

TEST_F(TextTest, AHugeSizeIsScaledUpRatherThanRasterisedPastAPage) {
    Text& text = MakeText("W");
    text.style.fontSize = 5000;
    text.style.outlineWidth = 2000;
    DrawList list;
    text.Populate(list, 1);
    // Vertices 0 to 3 are the outline and 4 to 7 the fill, which is drawn after it so that it lies
    // on top.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_GT(list.Vertices()[5].x - list.Vertices()[4].x, 2500);  // The fill is drawn at full size.
}

TEST_F(TextTest, ColoursComeFromTagsThenTheGradient) {
    Text& text = MakeText("a<color=#ff0000>b");
    text.color = Color::Hex(0x00ff00);
    text.style.gradient = true;
    text.style.gradientBottom = Color{0.5f, 0.5f, 0.5f, 1};
    DrawList list;
    text.Populate(list, 0.5f);
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_EQ(list.Vertices()[0].color, (Rgba8{0, 255, 0, 128}));  // Top of 'a'.
    // The gradient multiplies the text's colour: green 255 times 0.5 gives 128. The alpha of 128
    // comes from the 0.5 passed to Populate.
    EXPECT_EQ(list.Vertices()[3].color, (Rgba8{0, 128, 0, 128}));  // Its bottom.
    EXPECT_EQ(list.Vertices()[4].color, (Rgba8{255, 0, 0, 128}));

    text.color.a = 0.5f;  // Fading the text fades what the tags coloured too.
    // Needed for the check below to mean anything: the first pass left the same colour at vertex
    // 4, so a stale vertex would pass unnoticed.
    list.Clear();
    text.Populate(list, 1);
    EXPECT_EQ(list.Vertices()[4].color, (Rgba8{255, 0, 0, 128}));
}

TEST_F(TextTest, MeasuresAfterSetTextAndFollowsTheRectangle) {
    Text& text = MakeText("short");
    const float narrow = text.PreferredWidth();
    text.SetText("a good deal longer");
    EXPECT_GT(text.PreferredWidth(), narrow);
    EXPECT_EQ(text.LineCount(), 1);
    // Nothing asks for a new layout here. The next LineCount must notice by itself that the
    // rectangle has shrunk from 600 to 150.
    text.Object().Layout().SetSize({150, 200});
    EXPECT_GT(text.LineCount(), 1);
}

TEST_F(TextTest, GrowingFromNothingSetsTheTextOnceAndRasterisesNothingMore) {
    Text& text = MakeText("a line that wraps in two");
    text.Object().Layout().SetSize({300, 200});
    text.style.autoSize = true;
    text.style.minSize = 10;
    text.style.maxSize = 60;
    DrawList list;
    // Populates once at full scale first, so that the layout and glyphs the clip needs exist
    // before the packed count is taken.
    text.Populate(list, 1);
    const int lines = text.LineCount();
    const float size = text.FontSizeUsed();
    const std::int64_t packed = TextureAtlas::PackedCount();
    // A pop-in clip: every step of the scale would otherwise be a new pixel size to rasterise.
    for (float scale = 0; scale <= 1; scale += 0.02f) {
        text.Object().SetLocalScale({scale, scale, 1});
        list.Clear();
        text.Populate(list, 1);
        EXPECT_EQ(text.LineCount(), lines) << scale;
        EXPECT_FLOAT_EQ(text.FontSizeUsed(), size) << scale;
    }
    EXPECT_EQ(TextureAtlas::PackedCount(), packed);
}

}  // namespace
}  // namespace rm
