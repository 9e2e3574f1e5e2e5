#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/texture_atlas.h"
#include "support/engine_test.h"
#include "support/unsent_pixels.h"

namespace rm {
namespace {

using testing::SizeIs;

const std::array<Vec2, 4> unitSquare = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

TEST(DrawList, StartsABatchOnlyWhenPageBlendOrClipChanges) {
    DrawList list;
    const AtlasRegion white = AtlasRegion::White();
    AtlasRegion other = white;
    other.page = 1;

    list.AddQuad(white, unitSquare, Color::White());
    list.AddQuad(white, unitSquare, Color::Black());
    list.AddQuad(other, unitSquare, Color::White());
    list.AddQuad(other, unitSquare, Color::White(), BlendMode::Additive);
    list.PushClip({{0, 0}, {10.5f, 10}});
    list.AddQuad(other, unitSquare, Color::White(), BlendMode::Additive);
    list.PopClip();
    list.AddQuad(other, unitSquare, Color::White(), BlendMode::Additive);

    ASSERT_THAT(list.Batches(), SizeIs(5));
    EXPECT_EQ(list.Batches()[0].indexCount, 12);
    EXPECT_EQ(list.Batches()[3].clip, (PixelRect{0, 0, 11, 10}));
    EXPECT_EQ(list.Batches()[4].firstIndex, 30);
    EXPECT_EQ(list.Indices()[29], 4u * 5 - 1);
}

TEST(DrawList, NestedClipsIntersect) {
    DrawList list;
    list.PushClip({{0, 0}, {100, 100}});
    list.PushClip({{50, 80}, {200, 300}});
    EXPECT_EQ(list.CurrentClip(), (Rect{{50, 80}, {100, 100}}));
    list.PopClip();
    list.PopClip();
    EXPECT_FALSE(list.CurrentClip());
    EXPECT_THROW(list.PopClip(), std::logic_error);
}

TEST(TextureAtlas, PacksWithoutOverlapAndOpensPagesWhenFull) {
    TextureAtlas::Clear();
    const int side = 1000;
    const std::vector<std::uint32_t> pixels(side * side, 0xff0000ffu);
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 5; ++i) regions.push_back(TextureAtlas::Pack(Vec2Int(side), pixels));

    EXPECT_EQ(TextureAtlas::PageCount(), 2);  // Four to a page.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const Rect a{regions[i].uvMin, regions[i].uvMax}, b{regions[j].uvMin, regions[j].uvMax};
            EXPECT_FALSE(regions[i].page == regions[j].page && a.Overlaps(b)) << i << " overlaps " << j;
        }
    }
    const Vec2Int corner = glm::round(regions[0].uvMin * float(TextureAtlas::pageSize));
    EXPECT_EQ(UnsentPixel(regions[0].page, corner), 0xff0000ffu);
    EXPECT_THROW(TextureAtlas::Pack(Vec2Int(TextureAtlas::pageSize), {}), std::invalid_argument);
}

// Shelves take pictures nearly as tall as themselves, but a page whose height is spent still takes a small picture
// beside a tall one: a second page would cost every frame that draws from both a batch at each change between them.
TEST(TextureAtlas, APageWithNoHeightLeftPutsASmallPictureOnATallShelfBeforeOpeningAnother) {
    TextureAtlas::Clear();
    const std::vector<std::uint32_t> tall(100 * 1000, 0xff0000ffu), taller(100 * 1030, 0xff0000ffu),
        small(40 * 40, 0xff00ff00u);
    const AtlasRegion first = TextureAtlas::Pack(Vec2Int(100, 1000), tall);
    const AtlasRegion second = TextureAtlas::Pack(Vec2Int(100, 1030), taller);  // Too tall for the first's shelf.
    ASSERT_EQ(TextureAtlas::PageCount(), 1);

    const AtlasRegion beside = TextureAtlas::Pack(Vec2Int(40), small);
    EXPECT_EQ(beside.page, 0);
    EXPECT_EQ(TextureAtlas::PageCount(), 1);
    for (const AtlasRegion& other : {first, second}) {
        EXPECT_FALSE(Rect(beside.uvMin, beside.uvMax).Overlaps(Rect(other.uvMin, other.uvMax)));
    }
    const Vec2Int corner = glm::round(beside.uvMin * float(TextureAtlas::pageSize));
    EXPECT_EQ(UnsentPixel(0, corner), 0xff00ff00u);
    TextureAtlas::Clear();
}

// The device is sent each picture once, with its empty padding, and the atlas keeps none of it after that: a page's
// pixels would double what the device holds.
TEST(TextureAtlas, SendsEachPictureOnceWithItsPadding) {
    TextureAtlas::Clear();
    TextureAtlas::MarkSent(0);
    const Vec2Int size(30, 12);
    const std::vector<std::uint32_t> pixels(std::size_t(size.x) * size.y, 0x8000ff00u);
    const AtlasRegion region = TextureAtlas::Pack(size, pixels);
    const TextureAtlas::Page& page = TextureAtlas::PageAt(region.page);
    ASSERT_THAT(page.unsent, SizeIs(1));
    const Vec2Int corner = glm::round(region.uvMin * float(TextureAtlas::pageSize));
    constexpr int pad = TextureAtlas::padding;
    const PixelRect padded{corner.x - pad, corner.y - pad, size.x + 2 * pad, size.y + 2 * pad};
    EXPECT_EQ(page.unsent[0].rect, padded);
    EXPECT_EQ(UnsentPixel(region.page, corner), 0x8000ff00u);
    EXPECT_EQ(UnsentPixel(region.page, corner - 1), 0u);
    EXPECT_EQ(UnsentPixel(region.page, corner + size), 0u);

    TextureAtlas::MarkSent(region.page);
    EXPECT_TRUE(TextureAtlas::PageAt(region.page).unsent.empty());
    TextureAtlas::Clear();
    EXPECT_THAT(TextureAtlas::PageAt(0).unsent, SizeIs(1)) << "a cleared page sends its white square anew";
}

TEST(TextureAtlas, PacksASetOnOnePageOrOnAFreshOneAndSpreadsOnlyASetTooLargeForAPage) {
    TextureAtlas::Clear();
    const std::vector<std::uint32_t> red(1000 * 1000, 0xff0000ffu), green(1000 * 900, 0xff00ff00u);
    for (int i = 0; i < 3; ++i) TextureAtlas::Pack(Vec2Int(1000), red);
    // Page 0 has room for one more of these, so a set of two opens page 1.
    const std::vector<TextureAtlas::Picture> pair = {{Vec2Int(1000, 900), green}, {Vec2Int(1000), red}};
    const std::vector<AtlasRegion> together = TextureAtlas::PackTogether(pair);
    ASSERT_THAT(together, SizeIs(2));
    EXPECT_EQ(TextureAtlas::PageCount(), 2);
    EXPECT_EQ(together[0].page, 1);
    EXPECT_EQ(together[1].page, 1);
    EXPECT_EQ(together[0].pixels, Vec2Int(1000, 900));  // In the order given.
    const Vec2Int corner = glm::round(together[0].uvMin * float(TextureAtlas::pageSize));
    EXPECT_EQ(UnsentPixel(1, corner), 0xff00ff00u);

    // The failed try on page 0 gave back what it had reserved.
    const std::vector<TextureAtlas::Picture> one = {{Vec2Int(1000, 900), green}};
    EXPECT_EQ(TextureAtlas::PackTogether(one)[0].page, 0);

    const std::vector<TextureAtlas::Picture> huge(5, {Vec2Int(1000), red});
    const std::vector<AtlasRegion> spread = TextureAtlas::PackTogether(huge);
    ASSERT_THAT(spread, SizeIs(5));
    EXPECT_NE(spread.front().page, spread.back().page);
    EXPECT_THROW(TextureAtlas::PackTogether(std::vector<TextureAtlas::Picture>{{Vec2Int(2), red}}),
                 std::invalid_argument);
    TextureAtlas::Clear();
}

TEST(TextureAtlas, TheWhitePixelIsWhiteWhereverAFilterSamplesIt) {
    // A linear filter reads the two texels nearest the point on each axis; any of them in the padding fades every
    // plain shape.
    TextureAtlas::Clear();
    const AtlasRegion white = AtlasRegion::White();
    const auto texel = [](float uv) { return static_cast<int>(std::floor(uv * TextureAtlas::pageSize - 0.5f)); };
    for (int y = texel(white.uvMin.y); y <= texel(white.uvMin.y) + 1; ++y) {
        for (int x = texel(white.uvMin.x); x <= texel(white.uvMin.x) + 1; ++x) {
            EXPECT_EQ(UnsentPixel(white.page, {x, y}), 0xffffffffu) << x << ", " << y;
        }
    }
}

TEST(Screen, LetterboxesOutsideThePortraitRange) {
    Screen::SetWindow({2000, 1000});
    EXPECT_EQ(Screen::Viewport(), (PixelRect{719, 0, 562, 1000}));
    Screen::SetWindow({900, 3000});
    EXPECT_EQ(Screen::Viewport(), (PixelRect{0, 450, 900, 2100}));
    Screen::SetWindow({1080, 2000});
    EXPECT_EQ(Screen::Viewport(), (PixelRect{0, 0, 1080, 2000}));
    EXPECT_EQ(Screen::CanvasToWindow({0, 0}), Vec2(0, 2000));
    EXPECT_EQ(Screen::WindowToCanvas({540, 1000}), Vec2(540, 1000));
}

}  // namespace
}  // namespace rm
