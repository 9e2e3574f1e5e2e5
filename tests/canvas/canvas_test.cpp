/*
 * Tests what a canvas draws and which picture a tap reaches. Drawing tests collect vertices and
 * batches in a DrawList, while hit tests go through HitAt, which names the topmost graphic under a
 * point. Both are checked against the same rules for nesting, sorting, masks, groups and disabled
 * canvases. Points are given in canvas units with y upwards, whereas the drawn vertices are in
 * window pixels with y downwards, so a canvas y of 760 appears as 1920 - 760 = 1160.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/text_assets.h"

namespace rm {
namespace {

using testing::ElementsAre;

// Goes from canvas to window because the raycast takes window points. A miss becomes the word
// "nothing", so a failed check prints a readable name either way.
std::string HitAt(Vec2 canvasPoint) {
    const Ref<Graphic> hit = CanvasRaycast::Topmost(Screen::CanvasToWindow(canvasPoint));
    return hit ? hit->Object().name : "nothing";
}

/// Counts its updates, to show that it runs on under a disabled canvas.
class Ticker final : public Component {
public:
    int updates = 0;

private:
    void OnUpdate() override { ++updates; }
};

/// A camera at (100, 50) that shows 100 pixels a world unit, in front of which the canvas stands at depth 0.
Camera& MakeCamera() {
    auto& camera = Builder(SceneObject::Create("camera")).At(100, 50, -10).Add<Camera>();
    // The size is half the view's height, so the view is 19.2 units tall; over 1920 pixels that
    // makes 100 pixels a unit.
    camera.SetOrthographicSize(9.6f);
    return camera;
}

using CanvasDrawTest = CanvasTest;

TEST_F(CanvasDrawTest, DrawsInHierarchyOrderWithGroupAlphaAndMaskClips) {
    Builder back = Square(Ui(), "back", {540, 960}, 400);
    back.Get<Image>().color = Color::Bytes(255, 0, 0);
    back.Add<RectMask>().insets = {10, 20, 30, 40};
    Builder front = Square(back, "front", {200, 200}, 100);
    front.Add<CanvasGroup>().alpha = 0.5f;
    // A disabled canvas on the object itself hides that object's image, so this square must add no
    // vertices.
    Square(front, "hidden", {50, 50}, 10).Add<Canvas>().SetEnabled(false);
    Square(Ui(), "own", {540, 960}, 10).Add<Canvas>().overrideSorting = true;

    DrawList list;
    canvas->Draw(list);
    // Eight vertices are two rectangles of four: "back" at 0 to 3 and its child "front" at 4 to 7,
    // parent before child.
    ASSERT_EQ(list.Vertices().size(), 8u) << "The disabled canvas hides its picture; the overriding one draws itself";
    const auto vertices = list.Vertices();
    // The square of 400 around (540, 960) has its lower left at (340, 760), which is (340, 1160)
    // in the window.
    EXPECT_EQ(Vec2(vertices[0].x, vertices[0].y), Vec2(340, 1160)) << "Lower left, in window pixels";
    EXPECT_EQ(vertices[0].color, (Rgba8{255, 0, 0, 255}));
    // The centre (200, 200) is measured from the lower left of "back", which puts it at (540,
    // 960). Half of 100 less gives (490, 910), or 1010 from the top.
    EXPECT_EQ(Vec2(vertices[4].x, vertices[4].y), Vec2(490, 1010));
    // The group's alpha of 0.5 times 255 is 127.5, rounded up to 128.
    EXPECT_EQ(vertices[4].color.a, 128);
    ASSERT_EQ(list.Batches().size(), 1u);
    // The insets shrink the square of 400 to 360 by 340: 10 and 30 come off the width, 20 and 40
    // off the height. The left edge moves from 340 to 350.
    EXPECT_EQ(list.Batches()[0].clip, (PixelRect{350, 780, 360, 340}));
}

TEST_F(CanvasDrawTest, APictureOutsideTheWindowOrItsMaskIsNeitherDrawnNorRasterisedUntilItComesIntoView) {
    // Forgets pictures that earlier tests have rasterised; one still in the atlas would not be
    // counted below.
    TextureAtlas::Clear();
    const auto picture = [this](const std::string& name, Vec2 center, const char* art) -> Builder {
        Builder box = Square(Ui(), name, center, 200);
        box.Get<Image>().sprite = &Sprite::Get(art);
        return box;
    };
    picture("shown", {540, 960}, "ui/panel");
    // One window width to the right: it spans x from 1520 to 1720, wholly past the window's edge
    // at 1080.
    Builder beside = picture("beside", {540 + 1080, 960}, "ui/panel_cream");
    Builder masked = Square(Ui(), "mask", {200, 200}, 100);
    masked.Add<RectMask>();
    // The mask covers x from 150 to 250, while this child spans 500 to 600. It is inside the
    // window, so the mask alone keeps it from being drawn.
    Square(masked, "masked", {400, 50}, 100).Get<Image>().sprite = &Sprite::Get("ui/rounded");

    // The count is a running total, so only differences from this value mean anything.
    const int before = SpriteLibrary::RasterCount();
    DrawList list;
    canvas->Draw(list);
    EXPECT_EQ(list.Vertices().size(), 4u + 4u) << "The picture in view and the mask's own rectangle";
    EXPECT_EQ(SpriteLibrary::RasterCount(), before + 1) << "Only the picture in view is rasterised";

    // Now spans x from 800 to 1000, inside the window. The total rises by one more for its own
    // picture, and "shown" is not rasterised again.
    beside.Place(Anchor::BottomLeft, {900, 960});
    DrawList moved;
    canvas->Draw(moved);
    EXPECT_EQ(moved.Vertices().size(), 4u + 4u + 4u) << "In view, it is drawn";
    EXPECT_EQ(SpriteLibrary::RasterCount(), before + 2);
}

TEST_F(CanvasDrawTest, ADisabledCanvasHidesTheOverridingCanvasesItHolds) {
    Builder held = Square(Ui(), "held", {540, 960}, 100);
    Canvas& own = held.Add<Canvas>();
    own.overrideSorting = true;
    Square(held, "inside", {50, 50}, 10);

    // Drawing once while all is enabled proves that the canvas has something to show, so the empty
    // list below is due to its disabled parent.
    DrawList shown;
    own.Draw(shown);
    EXPECT_FALSE(shown.Vertices().empty());
    canvas->SetEnabled(false);
    DrawList hidden;
    // An overriding canvas is drawn by its own call and not by its parent's, so this call has to
    // respect the disabled canvas above it.
    own.Draw(hidden);
    EXPECT_TRUE(hidden.Vertices().empty()) << "It drew itself under a canvas that was switched off";
}

TEST_F(CanvasDrawTest, ACanvasInACameraSpaceFollowsTheCamera) {
    Camera& camera = MakeCamera();
    canvas->SetCamera(camera);
    Square(Ui(), "badge", {540, 960}, 100);
    EXPECT_NEAR(canvas->Object().Position().x, 100, 1e-4f) << "The canvas's middle is the view's";
    EXPECT_NEAR(canvas->Object().Position().y, 50, 1e-4f);
    // At 100 pixels a world unit, one canvas unit is a hundredth of a world unit.
    EXPECT_FLOAT_EQ(canvas->Object().LocalScale().x, 0.01f);
    EXPECT_NEAR(canvas->Object().Position().z, 0, 1e-4f);

    camera.Object().SetPosition({110, 50, -10});
    // The canvas takes up the camera's new place when a frame runs, so the checks come after it.
    RunFrames();
    EXPECT_EQ(HitAt({540, 960}), "badge") << "It lies where the camera looks now";
    const Ref<SceneObject> badge = canvas->Object().FindChild("badge");
    EXPECT_NEAR(badge->Position().x, 110, 1e-4f);
    // Although the badge now lies at x 110 in the world, it still maps to the middle of the
    // window.
    const Vec2 window = CanvasPoints::WorldToWindow(*badge, badge->Position());
    EXPECT_NEAR(window.x, 540, 1e-2f);
    EXPECT_NEAR(window.y, 960, 1e-2f);
}

TEST_F(CanvasDrawTest, TextsOnACameraCanvasAreSetAndDrawnWhereTheCanvasShowsThem) {
    UseTextAssets();
    canvas->SetCamera(MakeCamera());
    Text& label = Ui().Box("label").Size({600, 200}).Add<Text>();
    label.SetText("Day 3");
    label.style.fontSize = 40;
    const float width = label.PreferredWidth();
    // Measured in world units instead, the width would come out about a hundred times smaller and
    // fail the lower bound.
    EXPECT_GT(width, 40) << "Measured in canvas units, though the canvas is a hundredth of that in the world";
    EXPECT_LT(width, 300);

    DrawList list;
    canvas->Draw(list);
    // Without any vertices the loop below would check nothing and pass.
    ASSERT_FALSE(list.Vertices().empty());
    // The label's box of 600 by 200 sits in the middle of the canvas: 540 plus or minus 300 across
    // and 960 plus or minus 100 down.
    for (const Vertex& vertex : list.Vertices()) {
        EXPECT_TRUE((Rect{{240, 860}, {840, 1060}}.Contains({vertex.x, vertex.y}))) << vertex.x << ", " << vertex.y;
    }
}

using CanvasHitTest = CanvasTest;

TEST_F(CanvasHitTest, TheTopmostPictureAcrossCanvasesIsHit) {
    Square(Ui(), "below", {540, 960}, 600);
    Canvas& nested = Square(Ui(), "nested", {540, 960}, 300).Add<Canvas>();
    Square(Builder(nested.Object()), "inside", {150, 150}, 100);
    Canvas& other = Builder(SceneObject::Create("other")).Size({1, 1}).Add<Canvas>();
    Square(Builder(other.Object()), "other picture", {540, 960}, 200);
    // Places the second root canvas behind the first, so its picture is covered although it lies
    // at the same point.
    other.sortingOrder = -1;

    EXPECT_EQ(HitAt({540, 960}), "inside") << "A nested canvas draws in its place, above earlier siblings";
    // Overriding takes the nested canvas out of its parent's order and sorts it by its own number,
    // -2, behind the other root's -1.
    nested.overrideSorting = true;
    nested.sortingOrder = -2;
    EXPECT_EQ(HitAt({540, 960}), "below") << "Overriding, it sorts below both roots";
    other.sortingOrder = 1;
    EXPECT_EQ(HitAt({540, 960}), "other picture");
    other.SetEnabled(false);
    // Above its parent again, now by number instead of by place in the hierarchy.
    nested.sortingOrder = 2;
    EXPECT_EQ(HitAt({540, 960}), "inside");
    canvas->SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), "nothing") << "A disabled canvas hides those it holds, overriding or not";
}

TEST_F(CanvasHitTest, GroupsThatDoNotBlockLetTapsThroughUnlessAChildIgnoresThem) {
    Square(Ui(), "below", {540, 960}, 600);
    Builder panel = Square(Ui(), "panel", {540, 960}, 400);
    auto& group = panel.Add<CanvasGroup>();
    Builder inner = Square(panel, "inner", {200, 200}, 100);

    // Lets taps through the panel and through everything inside it, so "inner" is passed over too.
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt({540, 960}), "below");
    // A group that ignores its parents cuts "inner" off from the panel's setting, so it takes taps
    // again.
    inner.Add<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(HitAt({540, 960}), "inner");
    // The panel reaches up to y 1160 but "inner" only to 1010, so at 1100 just the panel is in
    // question.
    EXPECT_EQ(HitAt({540, 1100}), "below") << "The panel itself still lets taps through";
    // A disabled group has no effect, so the panel blocks taps once more.
    group.SetEnabled(false);
    EXPECT_EQ(HitAt({540, 1100}), "panel");
}

TEST_F(CanvasHitTest, MasksDisabledCanvasesAndFlatObjectsHideTheirSubtrees) {
    Square(Ui(), "below", {540, 960}, 1000);
    Builder window = Square(Ui(), "window", {540, 960}, 200);
    window.Add<RectMask>();
    // Centred on the window square but 600 wide, it would span x from 240 to 840. The mask cuts it
    // to 440 to 640, which leaves x 800 to "below".
    Square(window, "wide", {100, 100}, 600);
    EXPECT_EQ(HitAt({540, 960}), "wide");
    EXPECT_EQ(HitAt({800, 960}), "below") << "Outside the mask, the child is clipped away";

    auto& ticker = window.Add<Ticker>();
    // Adding a canvas to the window object puts its whole subtree under that canvas, so disabling
    // it hides "window" and "wide" together.
    auto& windowCanvas = window.Add<Canvas>();
    windowCanvas.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(HitAt({540, 960}), "below");
    EXPECT_EQ(ticker.updates, 2) << "Its components run on";

    windowCanvas.SetEnabled(true);
    // Enabled again, so that the zero height alone hides the subtree.
    window.Object().SetLocalScale({1, 0, 1});
    EXPECT_EQ(HitAt({540, 960}), "below") << "Scaled to nothing";
}

TEST_F(CanvasHitTest, AnAlphaThresholdLetsTapsThroughTheClearPartsOfASlicedSprite) {
    Square(Ui(), "below", {540, 960}, 1000);
    Image& card = Square(Ui(), "card", {540, 960}, 400).Get<Image>();
    card.sprite = &Sprite::Get("ui/rounded");
    card.kind = Image::Kind::Sliced;
    // The card's upper left corner is at (340, 1160), so this point lies one unit inside it on
    // both axes.
    EXPECT_EQ(HitAt({341, 1159}), "card") << "Without a threshold the whole rectangle counts";
    card.alphaHitThreshold = 0.5f;
    EXPECT_EQ(HitAt({341, 1159}), "below") << "The rounded corner is clear";
    // This is 20 units in from both edges. A sliced sprite keeps its corners at their own size, so
    // the curve ends before this point; stretched over 400 units it would reach further.
    EXPECT_EQ(HitAt({360, 1140}), "card") << "and keeps the sprite's size, where a stretched one would be clear";
    EXPECT_EQ(HitAt({350, 960}), "card") << "The stretched edge is opaque";
}

TEST_F(CanvasHitTest, WindowPointsConvertToTheLocalSpaceOfTurnedAndScaledObjects) {
    const Builder box = Square(Ui(), "box", {540, 960}, 100).Angle(90).Scale({2, 1, 1});
    const SceneObject& object = box.Object();
    // The point is 40 units above the centre. Turned a quarter, the local x axis points up, and
    // its scale of 2 halves the distance to 20.
    const std::optional<Vec2> local = CanvasPoints::WindowToLocal(object, At({540, 1000}));
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 20, 1e-4f) << "A quarter turn takes its x axis up, where it counts double";
    EXPECT_NEAR(local->y, 0, 1e-4f);
    // 90 units up are 45 along the local x axis, within the half size of 50. The next point is 60
    // units to the side, along the unscaled y axis, and so falls outside.
    EXPECT_TRUE(CanvasPoints::RectContains(object, At({540, 1050})));
    EXPECT_FALSE(CanvasPoints::RectContains(object, At({600, 960})));
    // Going back from the local point must land on the window point it came from.
    const Vec2 back = CanvasPoints::LocalToWindow(object, *local);
    EXPECT_NEAR(back.x, At({540, 1000}).x, 1e-3f);
    EXPECT_NEAR(back.y, At({540, 1000}).y, 1e-3f);
}

}  // namespace
}  // namespace rm
