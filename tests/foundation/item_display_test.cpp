/*
 * Sends taps and drags to an item view and checks the events raised, the turn of the rotator and
 * how a shown item is attached. The touch handler and the display share one rotator: the first
 * turns it, the second hangs the item under it. Events are logged as words, so one string
 * comparison covers both which fired and in what order.
 */
#include "canvas/canvas_fixture.h"
#include "foundation/rotator/scene_object_rotator.h"
#include "foundation/widgets/item_display_touch_handler.h"
#include "foundation/widgets/item_display_ui.h"

namespace rm {
namespace {

constexpr Vec2 center{540, 960};
constexpr int itemLayer = 5;

class ItemDisplayTest : public CanvasTest {
protected:
    ItemDisplayTest() {
        const Builder view = Square(Ui(), "view", center, 400);
        rotator = &view.Box("holder").Add<SceneObjectRotator>();
        // Given its own layer before any item arrives, since a shown item takes its layer from
        // this node.
        rotator->Object().layer = itemLayer;
        display = &view.Add<ItemDisplayUI>();
        display->sceneObjectRotator = rotator;
        auto& handler = view.Add<ItemDisplayTouchHandler>();
        handler.sceneObjectRotator = rotator;
        handler.onPointerUp.Add(this, [this] { log += "up "; });
        handler.onStartDragging.Add(this, [this] { log += "start "; });
        handler.onEndDragging.Add(this, [this] { log += "end "; });
        RunFrames();
    }

    Ref<SceneObjectRotator> rotator;
    Ref<ItemDisplayUI> display;
    std::string log;
};

TEST_F(ItemDisplayTest, ATapIsPointerUpAndADragTurnsTheOtherWay) {
    Tap(center);
    EXPECT_EQ(log, "up ");
    EXPECT_EQ(rotator->Yaw(), 0);

    log.clear();
    Drag(center, center + Vec2(50, 0));
    // A drag raises no "up", so listeners can treat pointer up as a plain tap.
    EXPECT_EQ(log, "start end ");
    EXPECT_LT(rotator->Yaw(), 0);
    // 50 * 0.2 = 10 degrees at most, and the limit adds half a degree of slack.
    EXPECT_GT(rotator->Yaw(), -10.5f) << "no more than the finger's 50 units at 0.2 degrees each";
    EXPECT_FALSE(rotator->IsManuallyRotating());
}

TEST_F(ItemDisplayTest, TheItemGoesUnderTheTurningNodeOnItsLayer) {
    EXPECT_FALSE(display->GetItem());
    SceneObject& item = SceneObject::Create("sword");
    // The child shows that the layer is applied below the item's root as well.
    SceneObject::Create("blade", &item);
    item.SetPosition(Vec3(100, 200, 0));
    display->WithItem(item);
    EXPECT_EQ(display->GetItem(), Ref<SceneObject>(&item));
    // Changing parents keeps the item where it stood in the world.
    EXPECT_EQ(item.Position(), Vec3(100, 200, 0));
    EXPECT_EQ(item.Child(0).layer, itemLayer);
    Ref<SceneObject> seen;
    display->GetItem([&seen](Ref<SceneObject> shown) { seen = shown; });
    EXPECT_EQ(seen, Ref<SceneObject>(&item));
}

}  // namespace
}  // namespace rm
