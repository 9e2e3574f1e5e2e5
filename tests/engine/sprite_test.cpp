/*
 * Checks sprites from SVG file to atlas pixels: sizes, pivots and groups read from the art,
 * rasterising at the window's pixel scale, tiling, silhouettes and error messages. `Sprite::Get`
 * finds a picture, or a group of it after a '#', and `Region`, `Tiles` or `Silhouette` then place
 * its pixels in the `TextureAtlas`, where the tests read them back before they are sent to the
 * device. The screen, atlas and library are static and there is no fixture, so tests that check
 * pixel sizes or draw counts set the window first, and counts are compared with an earlier
 * reading. The `SvgDocument` tests work on inline text without the atlas.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/svg_document.h"
#include "engine/render/texture_atlas.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"
#include "support/unsent_pixels.h"

namespace rm {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The alpha of the region's pixel at the normalised point `at` (0, 0 being its upper left), as the device is sent it.
std::uint32_t AlphaAt(const AtlasRegion& region, Vec2 at) {
    // Using `pixels - 1` makes 1 land on the last pixel and not one past it. In a region of 96 by
    // 114, (0.5, 0.3) is pixel (47, 33) from the region's corner.
    const Vec2Int pixel = Vec2Int(glm::floor(region.uvMin * float(TextureAtlas::pageSize))) +
                          Vec2Int(glm::floor(at * Vec2(region.pixels - 1)));
    // Alpha is the top byte of the packed pixel.
    return UnsentPixel(region.page, pixel) >> 24;
}

std::string ErrorOf(std::string_view name) {
    try {
        Sprite::Get(name);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(Sprite, AWholeFileKeepsItsSizeAndPivotAndRasterisesAtThePixelScale) {
    Screen::SetWindow({540, 960});
    const Sprite& hero = Sprite::Get("actors/hero");
    EXPECT_EQ(hero.Size(), Vec2(192, 228));
    EXPECT_FLOAT_EQ(hero.Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(hero.Pivot().y, 14.0f / 228);  // data-pivot="96 214", counted from the top.
    EXPECT_EQ(&Sprite::Get("actors/hero"), &hero);

    // Clearing forces a new drawing, so the pixels read below are still waiting to be sent.
    TextureAtlas::Clear();
    const AtlasRegion& region = hero.Region();
    // A window 540 wide gives half a pixel to a unit, so 192 by 228 units become 96 by 114 pixels.
    EXPECT_EQ(region.pixels, Vec2Int(96, 114));
    EXPECT_EQ(AlphaAt(region, {0, 0}), 0u);
    EXPECT_GT(AlphaAt(region, {0.5f, 0.3f}), 200u);  // The face.
    // Hit-testing, once the device has the pixels, draws the alpha again, the same.
    TextureAtlas::MarkSent(region.page);
    // `Sprite::AlphaAt` counts y from the bottom, unlike the helper above: (0, 1) here is the
    // corner read there as (0, 0), and 0.7 matches 0.3.
    EXPECT_EQ(hero.AlphaAt({0, 1}), 0u);
    EXPECT_GT(hero.AlphaAt({0.5f, 0.7f}), 200u);
    EXPECT_EQ(hero.AlphaAt({0.5f, 1.5f}), 0u) << "Nothing outside the picture";
}

TEST(Sprite, AGroupIsCutToItsInkAndHangsFromItsParent) {
    const Sprite& head = Sprite::Get("actors/hero#head");
    EXPECT_EQ(head.ParentGroup(), "body");
    const Rect bounds = head.BoundsInFile();
    // The head spans about x 40 to 152 and y 3 to 127 (down) of the 228-unit file, outline included.
    EXPECT_NEAR(bounds.min.x, 40, 3);
    EXPECT_NEAR(bounds.max.x, 152, 3);
    // Bounds and pivots have y going up from the bottom of the file, hence each downward distance
    // is taken from 228.
    EXPECT_NEAR(bounds.max.y, 228 - 3, 3);
    EXPECT_NEAR(bounds.min.y, 228 - 127, 3);
    EXPECT_EQ(head.PivotInFile(), Vec2(96, 228 - 120));
    EXPECT_FALSE(head.IsHidden());
    EXPECT_TRUE(Sprite::Get("actors/hero#eyes_dead").IsHidden());
}

TEST(Sprite, NineSliceBordersComeFromTheFile) {
    EXPECT_EQ(Sprite::Get("ui/button_gold").Border(), (Insets{36, 32, 36, 46}));
}

TEST(Sprite, RasterisesAgainOnlyAfterTheAtlasIsClearedOrThePixelScaleChanges) {
    Screen::SetWindow({1080, 1920});
    const Sprite& coin = Sprite::Get("icons/coin");
    coin.Region();
    // The count runs on for the whole process, so only its growth from here means anything.
    const int drawn = SpriteLibrary::RasterCount();
    coin.Region();
    EXPECT_EQ(SpriteLibrary::RasterCount(), drawn);

    TextureAtlas::Clear();
    coin.Region();
    EXPECT_EQ(SpriteLibrary::RasterCount(), drawn + 1);

    Screen::SetWindow({540, 960});
    EXPECT_EQ(coin.Region().pixels, Vec2Int(glm::round(coin.Size() / 2.0f)));
    // The factor multiplies the pixel scale: 2 at half a pixel to a unit gives the full size in
    // pixels.
    EXPECT_EQ(coin.Region(2).pixels, Vec2Int(glm::round(coin.Size())));
    // A factor just off a step takes that step, not the next.
    EXPECT_EQ(coin.Region(1.01f).pixels, coin.Region().pixels);
    Screen::SetWindow({1080, 1920});
}

TEST(Sprite, APictureLargerThanAPageComesInSharpPiecesThatCoverIt) {
    Screen::SetWindow({2160, 3840});  // Two pixels to a unit: the backdrop needs 2160 by 5040.
    const Sprite& backdrop = Sprite::Get("splash/backdrop");
    const auto tiles = backdrop.Tiles();
    ASSERT_EQ(tiles.size(), 6u);
    float covered = 0;
    for (const Sprite::Tile& tile : tiles) {
        // `part` is in fractions of the picture, so the areas of pieces that neither overlap nor
        // leave gaps add up to 1.
        covered += tile.part.Width() * tile.part.Height();
        const Vec2 pixels = (tile.region.uvMax - tile.region.uvMin) * float(TextureAtlas::pageSize);
        // Each piece is as sharp as the whole would be.
        EXPECT_NEAR(pixels.x, tile.part.Width() * 2160, 1);
        EXPECT_NEAR(pixels.y, tile.part.Height() * 5040, 1);
    }
    EXPECT_NEAR(covered, 1, 1e-5f);
    // y goes up within the picture, so the top row is the one that reaches 1.
    EXPECT_EQ(tiles.front().part.max.y, 1);  // The first row is the top.
    // `Region` must still fit the whole picture into one page, so full sharpness is left to
    // `Tiles`.
    EXPECT_LE(backdrop.Region().pixels.y, TextureAtlas::pageSize);
    ASSERT_EQ(Sprite::Get("icons/coin").Tiles().size(), 1u);
    // A picture that fits a page gives a single tile, the very region `Region` returns.
    EXPECT_EQ(Sprite::Get("icons/coin").Tiles()[0].region, Sprite::Get("icons/coin").Region());
    Screen::SetWindow({1080, 1920});
}

TEST(Sprite, ARigsPartsAreDrawnTogetherOntoOnePageInColourAndWhite) {
    Screen::SetWindow({1080, 1920});
    // An empty atlas also makes sure that no part is already drawn, which the counts below rely
    // on.
    TextureAtlas::Clear();
    // Fill most of the last page, so that parts drawn one by one would spill onto another.
    const std::vector<std::uint32_t> filler(2000 * 1800, 0);
    TextureAtlas::Pack({2000, 1800}, filler);
    const int before = SpriteLibrary::RasterCount();
    const std::vector<const Sprite*> parts = SpriteLibrary::Groups("actors/zombie");
    // Asking for one part draws the whole set, with the white versions alongside, so the loop
    // below finds everything in place.
    const int page = parts.front()->Region(1.5f).page;
    // Each group is drawn once, hidden ones too, and nothing more for the rest of the parts or their flashes.
    EXPECT_EQ(SpriteLibrary::RasterCount() - before, static_cast<int>(parts.size()));
    for (const Sprite* part : parts) {
        SCOPED_TRACE(part->Name());
        EXPECT_EQ(part->Region(1.5f).page, page);
        EXPECT_EQ(part->Silhouette(1.5f).page, page);
        EXPECT_EQ(part->Silhouette(1.5f).pixels, part->Region(1.5f).pixels);
    }
    EXPECT_EQ(SpriteLibrary::RasterCount() - before, static_cast<int>(parts.size()));
    EXPECT_EQ(Sprite::Get("actors/zombie#eyes").Silhouette(1.5f).page, page);

    // At another scale the set is drawn again, and again only once.
    parts.back()->Silhouette(3);
    EXPECT_EQ(SpriteLibrary::RasterCount() - before, 2 * static_cast<int>(parts.size()));
    // Keeps the crowded page from carrying over into later tests.
    TextureAtlas::Clear();
}

TEST(Sprite, TheSilhouetteIsWhiteWhereTheSpriteIsInked) {
    TextureAtlas::Clear();
    const AtlasRegion& silhouette = Sprite::Get("icons/coin").Silhouette();
    const Vec2Int pixel = Vec2Int(glm::floor(silhouette.uvMin * float(TextureAtlas::pageSize))) + silhouette.pixels / 2;
    const std::uint32_t middle = UnsentPixel(silhouette.page, pixel);
    // The low three bytes are the colour and must all be full; the alpha above them carries the
    // shape.
    EXPECT_EQ(middle & 0x00ffffffu, 0x00ffffffu);
    EXPECT_GT(middle >> 24, 0u);
}

TEST(Sprite, ErrorsNameTheFileAndGroup) {
    EXPECT_THAT(ErrorOf("actors/nobody"), HasSubstr("art/actors/nobody.svg"));
    EXPECT_THAT(ErrorOf("actors/hero#tail"), AllOf(HasSubstr("art/actors/hero.svg"), HasSubstr("tail")));

    // The root is shared by the whole process, so it is put back at the end for the tests that
    // read the real art.
    const auto root = AssetFiles::Root();
    const auto folder = std::filesystem::path(testing::TempDir()) / "sprite_assets";
    std::filesystem::create_directories(folder / "art" / "broken");
    std::ofstream(folder / "art" / "broken" / "unclosed.svg") << "<svg viewBox=\"0 0 10 10\">\n<g id=\"a\">\n</svg>";
    // A pivot needs two numbers, as in "96 214"; this one has a single number.
    std::ofstream(folder / "art" / "broken" / "pivot.svg") << "<svg viewBox=\"0 0 10 10\" data-pivot=\"3\"></svg>";
    AssetFiles::SetRoot(folder);
    EXPECT_THAT(ErrorOf("broken/unclosed"), AllOf(HasSubstr("art/broken/unclosed.svg"), HasSubstr("line 3")));
    EXPECT_THAT(ErrorOf("broken/pivot"), AllOf(HasSubstr("art/broken/pivot.svg"), HasSubstr("data-pivot")));
    AssetFiles::SetRoot(root);
}

TEST(SvgDocument, RefusesWhatTheRasteriserWouldDrawWrongly) {
    // The document is parsed in its constructor, so making a temporary is enough to get the error.
    // Only `std::runtime_error` is caught; an exception of another kind would fail the test.
    const auto errorOf = [](const char* text) {
        try {
            SvgDocument(text, "art/bad.svg");
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(errorOf(R"(<svg viewBox="0 0 9 9"><use href="#a"/></svg>)"), HasSubstr("art/bad.svg: <use>"));
    EXPECT_THAT(errorOf(R"(<svg viewBox="0 0 9 9"><defs><radialGradient id="glow"/></defs></svg>)"),
                AllOf(HasSubstr("art/bad.svg"), HasSubstr("gradientUnits")));
    EXPECT_THAT(errorOf(R"(<svg viewBox="0 0 9 9"><g></svg>)"), HasSubstr("closes nothing"));
    // A width of 0 is enough to be refused, even with a height of 9.
    EXPECT_THAT(errorOf(R"(<svg viewBox="0 0 0 9"></svg>)"), HasSubstr("no size"));
}

TEST(Sprite, EveryPictureAndGroupOfTheArtLoads) {
    Screen::SetWindow({270, 480});  // Small pixels keep this quick.
    int groups = 0;
    const auto art = AssetFiles::Root() / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        // Turns a path such as actors/hero.svg into the name actors/hero, with forward slashes on
        // every platform, as `Sprite::Get` expects.
        std::string name = std::filesystem::relative(entry.path(), art).replace_extension().generic_string();
        SCOPED_TRACE(name);
        // One bad file is reported under its traced name and the loop goes on to the rest.
        EXPECT_NO_THROW({
            Sprite::Get(name).Region();
            groups += static_cast<int>(SpriteLibrary::Groups(name).size());
        });
    }
    // Without this the test would pass on an empty folder, having loaded nothing.
    EXPECT_GT(groups, 100);
    Screen::SetWindow({1080, 1920});
}

TEST(SvgDocument, ACutOutKeepsGradientsAndInheritedSettingsAndDropsHiddenGroups) {
    const SvgDocument document(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse"/></defs>
<g stroke="#221c35"><g id="body"><path d="M0 0H10"/></g><g id="wink" data-hidden="true"><path d="M1 1"/></g></g>
<!-- <g id="commented"> -->
</svg>)",
                               "test.svg");
    EXPECT_EQ(document.ViewBox(), (Rect{{0, 0}, {100, 50}}));
    // Null stands for the whole drawing, from which hidden groups are dropped.
    const std::string whole = document.Extract(nullptr, document.ViewBox());
    EXPECT_THAT(whole, AllOf(HasSubstr("id=\"body\""), Not(HasSubstr("wink")), HasSubstr("viewBox=\"0 0 100 50\"")));

    // The cut-out keeps the definitions and the enclosing group, since the body takes its stroke
    // from there. The rectangle becomes an origin and a size: 30 - 10 and 25 - 5 give "10 5 20
    // 20".
    const std::string body = document.Extract(document.FindGroup("body"), {{10, 5}, {30, 25}});
    EXPECT_THAT(body, AllOf(HasSubstr("id=\"sky\""), HasSubstr("<g stroke=\"#221c35\"><g id=\"body\">"),
                            Not(HasSubstr("wink")), HasSubstr("viewBox=\"10 5 20 20\""), HasSubstr("</g></svg>")));
    // A hidden group is still drawn when it is the one asked for.
    EXPECT_THAT(document.Extract(document.FindGroup("wink"), document.ViewBox()), HasSubstr("M1 1"));
    // Check for null before handing the result to `Extract`, where it would select the whole
    // drawing.
    EXPECT_EQ(document.FindGroup("commented"), nullptr);
    // Only body and wink count: the outer group has no id, and the commented one is no element.
    EXPECT_EQ(document.NamedGroups().size(), 2u);
}

}  // namespace
}  // namespace rm
