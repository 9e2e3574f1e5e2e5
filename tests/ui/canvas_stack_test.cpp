/*
 * Checks the static stack of CanvasController: how sorting orders add up, which canvases a hiding
 * layer switches off and on again, who gains or loses focus and where inserted layers land. Most
 * tests make Layers, each on a canvas of its own, pass them straight to the controller and read
 * order, visibility and the shared focus log right after the call. Frames matter only for the
 * menu's two base containers, which put themselves on the stack. The last test covers the separate
 * on and off switch for interface input.
 */
#include "engine/canvas/canvas.h"
#include "engine/input/pointer.h"
#include "support/engine_test.h"
#include "ui/stack/back_ground_container.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/stack/menu_container.h"

namespace rm {
namespace {

/// A screen on its own canvas that writes down when it loses and regains the top.
class Layer final : public Component, public CanvasController::ICanvasStacker {
public:
    Layer(std::string* log, bool hides) : log(log), hides(hides) {}

    // Looks on its own object, so the Canvas has to be there too; MakeLayer adds it before the
    // Layer.
    Canvas& OwnCanvas() const override { return Object().Get<Canvas>(); }
    bool HideAllPreviousCanvas() const override { return hides; }
    void OnUnfocus() override { *log += Object().name + "-unfocus "; }
    void OnFocus() override { *log += Object().name + "-focus "; }

    std::string* log;
    bool hides;
};

class CanvasStackTest : public EngineTest {
protected:
    // All three are static state. A freeze left on would make the next test's input calls do
    // nothing, and a lock left on would keep its interface input off.
    ~CanvasStackTest() override {
        CanvasController::ClearAll();
        EventSystemSingleton::PreventInputStateChange = false;
        Pointer::SetInterfaceInput(true);
    }

    // The order given is the authored one, relative to whatever lies below. The layer is not on
    // the stack until a test enables or inserts it.
    Layer& MakeLayer(const std::string& name, int order, bool hides = false) {
        Builder root(SceneObject::Create(name));
        root.Size({1, 1}).Add<Canvas>().sortingOrder = order;
        return root.Add<Layer>(&log, hides);
    }
    static bool Shown(const Layer& layer) { return layer.OwnCanvas().IsEnabled(); }
    static int Order(const Layer& layer) { return layer.OwnCanvas().sortingOrder; }

    std::string log;
};

TEST_F(CanvasStackTest, OrdersAddUpAndThePreviousTopRegainsFocus) {
    Layer& menu = MakeLayer("menu", 5);
    Layer& first = MakeLayer("first", 20);
    Layer& second = MakeLayer("second", 20);
    EXPECT_EQ(CanvasController::Enable(menu), 5) << "An empty stack keeps the authored order";
    EXPECT_EQ(log, "");
    // 5 + 20 = 25, and the next layer gets 25 + 20 = 45: each adds its own order to the summed
    // order of the top beneath it.
    EXPECT_EQ(CanvasController::Enable(first), 25);
    EXPECT_EQ(CanvasController::Enable(second), 45);
    EXPECT_TRUE(menu.OwnCanvas().overrideSorting);
    EXPECT_EQ(log, "menu-unfocus first-unfocus ");

    log.clear();
    // Only the layer that becomes the top hears of this; the menu below it gets no call. Resetting
    // the order from 45 to 20 keeps a later Enable from adding to an old sum.
    CanvasController::Disable(second);
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(Order(second), 20) << "It gets its own relative order back";
    EXPECT_EQ(log, "first-focus ");
    EXPECT_EQ(CanvasController::CurrentShowingCanvasStacker(), &first);
}

TEST_F(CanvasStackTest, PoppingAHidingLayerShowsOnlyDownToTheNearestLowerOneThatHides) {
    Layer& back = MakeLayer("back", 0);
    Layer& menu = MakeLayer("menu", 1);
    CanvasController::InsertAtIndex(back, 0);
    CanvasController::InsertAtIndex(menu, 1);
    Layer& shop = MakeLayer("shop", 10, true);
    Layer& plain = MakeLayer("plain", 10);
    Layer& chest = MakeLayer("chest", 10, true);
    // Hiding reaches all the way down, past the menu to the back layer.
    CanvasController::Enable(shop);
    EXPECT_FALSE(Shown(back));
    EXPECT_FALSE(Shown(menu));
    CanvasController::Enable(plain);
    CanvasController::Enable(chest);
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(Shown(plain));

    // The walk down from the chest shows plain, then the shop, and ends there because the shop
    // hides what lies below it. Showing every layer instead would bring the menu up behind the
    // shop.
    CanvasController::Disable(chest);
    EXPECT_TRUE(Shown(plain));
    EXPECT_TRUE(Shown(shop));
    EXPECT_FALSE(Shown(menu)) << "Still hidden by the shop";
    EXPECT_FALSE(Shown(back));
}

TEST_F(CanvasStackTest, ALayerTakenFromTheMiddleKeepsItsSummedOrder) {
    Layer& menu = MakeLayer("menu", 5);
    Layer& middle = MakeLayer("middle", 20);
    Layer& top = MakeLayer("top", 20);
    CanvasController::Enable(menu);
    CanvasController::Enable(middle);
    CanvasController::Enable(top);
    log.clear();
    // The top does not change, so nobody gains or loses focus.
    CanvasController::Disable(middle);
    EXPECT_EQ(log, "");
    // Unlike a layer popped from the top, this one is not reset to its authored 20, which is why
    // enabling it again gives 45 + 25 = 70.
    EXPECT_EQ(Order(middle), 25);
    EXPECT_TRUE(Shown(top));
    EXPECT_EQ(CanvasController::Enable(middle), 70) << "The top's 45 added to its 25";

    Layer& stranger = MakeLayer("stranger", 3);
    // A layer that was never on the stack still has its canvas switched off, and the count keeps
    // to menu, top and middle.
    CanvasController::Disable(stranger);
    EXPECT_FALSE(Shown(stranger));
    EXPECT_EQ(CanvasController::Count(), 3);
}

TEST_F(CanvasStackTest, InsertingClampsItsIndexAndBaseLayersFindTheirPlaces) {
    Layer& a = MakeLayer("a", 0);
    Layer& b = MakeLayer("b", 0);
    CanvasController::InsertAtIndex(a, 0);
    CanvasController::InsertAtIndex(b, 0);
    Layer& past = MakeLayer("past", 0);
    Layer& before = MakeLayer("before", 0);
    // From the bottom the stack is b, a. Index 7 is cut to the end, giving b, a, past, and -3 is
    // raised to 0, giving before, b, a, past.
    CanvasController::InsertAtIndex(past, 7);
    CanvasController::InsertAtIndex(before, -3);
    EXPECT_EQ(CanvasController::CurrentShowingCanvasStacker(), &past);
    CanvasController::Disable(past);
    CanvasController::Disable(a);
    CanvasController::Disable(b);
    EXPECT_EQ(CanvasController::CurrentShowingCanvasStacker(), &before);
    CanvasController::ClearAll();

    // The menu's two base layers, started in either order.
    Builder menuObject(SceneObject::Create("menu"));
    auto& menuCanvas = menuObject.Size({1, 1}).Add<Canvas>();
    auto& menu = menuObject.Add<MenuContainer>();
    menu.canvas = &menuCanvas;
    // Run before the back object exists, so the menu is on the stack first. The background then
    // arrives second and must go beneath it, leaving the menu on top.
    RunFrames();
    Builder backObject(SceneObject::Create("back"));
    auto& backCanvas = backObject.Size({1, 1}).Add<Canvas>();
    backObject.Add<BackGroundContainer>().canvas = &backCanvas;
    RunFrames();
    EXPECT_EQ(CanvasController::CurrentShowingCanvasStacker(), &menu);
    EXPECT_EQ(CanvasController::Count(), 2);
}

TEST_F(CanvasStackTest, TheInputLockIsASwitchThatCanBeFrozen) {
    // With no instance in the scene the call logs an error and leaves the input as it was.
    EventSystemSingleton::DisableInput();
    ExpectError("No EventSystemSingleton instance!");
    EXPECT_TRUE(Pointer::InterfaceInputEnabled());

    SceneObject::Create("events").Add<EventSystemSingleton>();
    EventSystemSingleton::DisableInput();
    // Disabled twice and enabled once: one call is enough to undo both, because the lock keeps no
    // count.
    EventSystemSingleton::DisableInput();
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());
    EventSystemSingleton::EnableInput();
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());

    EventSystemSingleton::PreventInputStateChange = true;
    // While the freeze is set, the call is ignored and the input stays on.
    EventSystemSingleton::DisableInput();
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
}

}  // namespace
}  // namespace rm
