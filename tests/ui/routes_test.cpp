/*
 * Checks that the current route is the open tab's id followed by the ids of the routed pop-ups
 * over it. The fixture adds a route system and a pop-up layer to the tab menu before it wakes, and
 * counts route changes. Tests call Start first, open pop-ups through the channel, then compare the
 * route with IsAtRoute or its depth.
 */
#include <deque>

#include "engine/scene/template.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/routes/route_system.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/tab_menu_layer.h"

namespace rm {
namespace {

class RoutesTest : public TabMenuTest {
protected:
    RoutesTest() {
        ui.Box("routes").Add<RouteSystem>();
        // Kept past the menu: pop-ups that other tests left scaling in still give input back when they end.
        SceneObject::Create("events").Add<EventSystemSingleton>();
        popUps = &AddPopUpLayer(ui.Box("pop-ups").Stretch(), channel);
        RouteSystem::OnRouteChanged.Add(this, [this] { ++changes; });
    }
    ~RoutesTest() override { CanvasController::ClearAll(); }

    // The id is captured by value because the template builds its screen later, when the push is
    // handled.
    const Template* PopUp(std::string id) {
        return &templates.emplace_back("pop-up", [this, id](Builder root) {
            root.Stretch();
            auto& screen = root.Add<PopUpScreen>();
            screen.canvas = &root.Add<Canvas>();
            screen.routeId = id;
            screen.popUpChannelSO = &channel;
        });
    }
    // Returns the last child under the content root, so the push has to build the screen at once.
    PopUpScreen& Open(std::string id) {
        channel.RequestPush(PopUp(std::move(id)));
        return popUps->contentRoot->Children().back()->Get<PopUpScreen>();
    }
    static bool At(std::initializer_list<std::string> ids) { return RouteSystem::IsAtRoute(ids); }

    PopUpChannelSO channel{"pop-ups"};
    std::deque<Template> templates;
    PopUpController* popUps;
    int changes = 0;
};

TEST_F(RoutesTest, TheRouteIsTheTabThenTheRoutedScreensOnIt) {
    Start();
    EXPECT_TRUE(RouteSystem::IsInitialized());
    EXPECT_EQ(RouteSystem::CurrentDepth(), 1);
    Open("missions");
    EXPECT_EQ(RouteSystem::CurrentDepth(), 2);
    // A list matches when it is a leading part of the route. With "root_world" then "missions"
    // open, the empty list matches, but "missions" alone doesn't, as it skips the tab, and a third
    // id goes too deep.
    struct Case {
        std::initializer_list<std::string> ids;
        bool at;
    } const cases[] = {
        {{}, true},
        {{"root_world"}, true},
        {{"root_world", "missions"}, true},
        {{"missions"}, false},
        {{"root_world", "missions", "daily"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.ids), c.at) << testing::PrintToString(std::vector(c.ids));
}

TEST_F(RoutesTest, ChangingTabReplacesOnlyTheTab) {
    Start();
    // The fixture gives a route id to the world tab alone, so the page to change to needs one
    // here.
    pages[0]->routeId = "root_shop";
    Open("missions");
    changes = 0;
    tabs->ChangePage(0, false, true);
    EXPECT_TRUE(At({"root_shop", "missions"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(RoutesTest, RoutedScreensLeaveTheRouteInAnyOrder) {
    Start();
    PopUpScreen& first = Open("missions");
    Open("mail");
    // Called on the screen itself and not through the channel, so the lower pop-up leaves the
    // route while "mail" stays above it.
    first.OnWillDestroy(nullptr);
    EXPECT_TRUE(At({"root_world", "mail"}));
    channel.RequestPopAll();
    EXPECT_EQ(RouteSystem::CurrentDepth(), 1);

    // No frames have run since everything was popped, so the closed screen can still be called.
    changes = 0;
    first.OnWillDestroy(nullptr);
    EXPECT_EQ(changes, 1) << "Told even when it was no longer there";
}

TEST_F(RoutesTest, ScreensWithoutARouteIdAreLeftOut) {
    Start();
    changes = 0;
    Open("");
    EXPECT_TRUE(At({"root_world"}));
    EXPECT_EQ(RouteSystem::CurrentDepth(), 1);
    channel.RequestPop();
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace rm
