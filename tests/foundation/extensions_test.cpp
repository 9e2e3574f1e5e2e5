/*
 * Checks the small extension helpers, from number remapping, bits, dates and random picks to
 * layers, rectangles and scroll views. The first tests are pure calls with expected values, most
 * of them at the edges: empty ranges, wrapped bit positions, year ends and empty sets. The scene
 * tests build a small hierarchy whose sizes make the geometry easy to work out by hand, then
 * compare the helpers' answers with the positions the layouts really take.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/extensions/bit_extensions.h"
#include "foundation/extensions/date_time_extensions.h"
#include "foundation/extensions/float_extensions.h"
#include "foundation/extensions/hash_set_extensions.h"
#include "foundation/extensions/rect_layout_extensions.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/scroll_view_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using namespace std::chrono;

TEST(ExtensionsTest, NumbersAndBits) {
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(5, 0, 10, 100, 200), 150);
    // Inputs outside 0 to 10 are held at the nearer end of the output range, so -3 gives 100 and
    // 30 gives 200.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(-3, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(30, 0, 10, 100, 200), 200);
    // An input range of no width would divide by zero; the lower output is returned instead.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(4, 2, 2, 100, 200), 100);

    // Positions wrap at 32, so 33 means bit 1, which has the value 2. Bit 31 is the sign bit, and
    // setting it alone gives the smallest int.
    EXPECT_EQ(BitExtensions::SetBitTo1(0, 33), 2);
    EXPECT_EQ(BitExtensions::SetBitTo1(0, 31), std::numeric_limits<int>::min());
    EXPECT_EQ(BitExtensions::SetBitTo0(7, 1), 5);
    EXPECT_TRUE(BitExtensions::IsBitSetTo1(4, 2));
    EXPECT_TRUE(BitExtensions::IsBitSetTo0(4, 33));

    const Vec3 a{0, 0, 0}, b{10, 0, 0};
    // The point is projected onto the line from a to b, so its y of 7 has no effect: 2.5 / 10 =
    // 0.25.
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(a, b, {2.5f, 7, 0}), 0.25f);
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(a, b, {20, 0, 0}), 1);
    // When both ends coincide there is no line to measure along, and the result is 0.
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(a, a, {20, 0, 0}), 0);
    // An empty component keeps its old value, so only y changes.
    EXPECT_EQ(VectorExtensions::With(Vec3(1, 2, 3), {}, 9.0f), Vec3(1, 9, 3));
}

TEST(ExtensionsTest, IsoWeeks) {
    // A week belongs to the year that holds its Thursday. 31 December 2024 is a Tuesday whose
    // Thursday is 2 January, so week 1; 1 January 2021 is a Friday whose Thursday fell in 2020, so
    // week 53.
    const std::pair<year_month_day, int> cases[] = {
        {2024y / December / 31, 1},  {2021y / January / 1, 53},   {2025y / January / 6, 2},
        {2020y / December / 31, 53}, {2026y / December / 28, 53}, {2027y / January / 4, 1},
    };
    for (const auto& [day, week] : cases) {
        // Adding 23 hours checks that a late time of day does not push the date into the next
        // week.
        EXPECT_EQ(DateTimeExtensions::GetIso8601WeekOfYear(sys_days(day) + hours(23)), week)
            << sys_days(day).time_since_epoch().count();
    }
    const DateTime start = sys_days(2025y / March / 1);
    // An hour's span checked after 61 minutes is a minute overdue, and the result stays negative
    // instead of stopping at zero.
    EXPECT_LT(TimeSpanExtensions::GetTimeRemaining(hours(1), start, start + minutes(61)).count(), 0);
}

TEST(ExtensionsTest, RandomItemsAndIndexWalks) {
    const std::set<int> numbers{1, 2, 3, 4};
    EXPECT_FALSE(HashSetExtensions::GetRandomItem(std::set<int>{}).has_value());
    // A filter that matches nothing gives the same empty result as an empty set.
    EXPECT_FALSE(HashSetExtensions::GetRandomItem(numbers, [](int n) { return n > 9; }).has_value());
    EXPECT_EQ(HashSetExtensions::GetRandomItem(numbers, [](int n) { return n == 3; }), 3);

    std::vector<std::vector<int>> visited;
    ArrayExtensions::ForEach({2, 3}, [&](const std::vector<int>& index) { visited.push_back(index); });
    // The first index moves fastest: {1, 0} comes before {0, 1}.
    EXPECT_EQ(visited, (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    visited.clear();
    // One dimension of length zero leaves 2 * 0 = 0 positions to visit.
    ArrayExtensions::ForEach({2, 0}, [&](const std::vector<int>& index) { visited.push_back(index); });
    EXPECT_THAT(visited, testing::IsEmpty());
}

using SceneExtensionsTest = EngineTest;

TEST_F(SceneExtensionsTest, LayersComponentsAndRectangles) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", root);
    // Inactive on purpose: the recursive layer change has to reach hidden children too.
    child.SetActive(false);
    SceneObjectExtensions::SetLayer(root, 5, true);
    EXPECT_EQ(child.layer, 5);
    SceneObjectExtensions::SetLayer(root, 6, false);
    EXPECT_EQ(child.layer, 5);
    RectLayout& layout = SceneObjectExtensions::GetOrAddComponent<RectLayout>(root);
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<RectLayout>(root), &layout);

    layout.SetSize({400, 200});
    SceneObject& panel = SceneObject::Create("panel", root);
    RectLayout& stretched = panel.Add<RectLayout>();
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetOffsets({0, 0}, {0, 0});
    // The insets leave 400 - 10 - 20 = 370 by 200 - 30 - 40 = 130. The root spans -200 to 200 and
    // -100 to 100 around the origin, so the panel runs from (-190, -60) to (180, 70).
    RectLayoutExtensions::SetLeft(stretched, 10);
    RectLayoutExtensions::SetRight(stretched, 20);
    RectLayoutExtensions::SetTop(stretched, 30);
    RectLayoutExtensions::SetBottom(stretched, 40);
    EXPECT_EQ(stretched.Size(), Vec2(370, 130));
    EXPECT_EQ(RectLayoutExtensions::GetWorldRect(stretched), (Rect{{-190, -60}, {180, 70}}));
    EXPECT_TRUE(RectLayoutExtensions::FullyContains(layout, stretched));
    EXPECT_FALSE(RectLayoutExtensions::FullyContains(stretched, layout));
    EXPECT_EQ(ScrollViewExtensions::TransformRectFromTo(panel, root), (Rect{{-190, -60}, {180, 70}}));

    const Vec2 placed = stretched.AnchoredPosition() + Vec2(15, 5);
    // The prediction is taken before the move, so it cannot simply read back the new position.
    const Vec3 predicted = RectLayoutExtensions::GetWorldPositionFromAnchoredPos(stretched, placed);
    stretched.SetAnchoredPosition(placed);
    EXPECT_EQ(predicted, panel.Position());
}

TEST_F(SceneExtensionsTest, BringsAChildIntoViewWithoutGaps) {
    SceneObject& view = SceneObject::Create("view");
    view.Add<RectLayout>().SetSize({400, 400});
    SceneObject& list = SceneObject::Create("content", view);
    RectLayout& content = list.Add<RectLayout>();
    content.SetSize({400, 1200});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = content;

    // Content of 1200 in a view of 400 can shift (1200 - 400) / 2 = 400 either way before a gap
    // shows. A child at -500 asks for 500 and gets 400; one at 100 gets its full -100.
    const std::pair<float, float> cases[] = {{-500, 400}, {500, -400}, {100, -100}};  // Child's y, content's y.
    for (const auto& [childY, contentY] : cases) {
        SceneObject& item = SceneObject::Create("item", list);
        RectLayout& rect = item.Add<RectLayout>();
        rect.SetAnchoredPosition({0, childY});
        // The previous case moved the content, so each one starts again from the centre.
        content.SetAnchoredPosition({0, 0});
        EXPECT_EQ(ScrollViewExtensions::TransformChildPositionIntoContentLocalPosition(scroll, rect),
                  Vec3(0, -childY, 0))
            << "The content covers the view where it is now";
        ScrollViewExtensions::BringChildIntoView(scroll, rect);
        EXPECT_EQ(list.LocalPosition(), Vec3(0, contentY, 0)) << childY;
        EXPECT_EQ(content.AnchoredPosition(), Vec2(0, contentY));
    }
}

}  // namespace
}  // namespace rm
