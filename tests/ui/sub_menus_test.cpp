/*
 * Checks how sub-menus are built, cached, shown and sorted when they are pushed and popped over a
 * channel. The fixture gives the controller one cached template, which it builds as it wakes;
 * other templates are built on a push and destroyed after their pop. CountedSubMenu records how
 * often it was constructed and what it was last shown with, which tells a reused screen from a new
 * one. Tests reach the open screen through Top and count the built ones with Built.
 */
#include <cstdint>
#include <deque>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "ui/header/header_controller.h"
#include "ui/header_layer.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/submenus/sub_menu_controller.h"
#include "ui/submenus/sub_menu_screen.h"

namespace rm {
namespace {

constexpr int subMenuOrder = 10;
constexpr std::uint32_t leaderboardId = 7;
constexpr std::uint32_t progressionId = 8;

/// Counts its constructions and keeps the parameter of its last show.
class CountedSubMenu final : public SubMenuScreen {
public:
    int constructions = 0;
    std::string shownWith;

    void OnConstruct(const std::any& parameter) override {
        SubMenuScreen::OnConstruct(parameter);
        ++constructions;
    }
    // The pointer form of any_cast gives null for an empty or differently typed parameter, so
    // shownWith is then cleared and doesn't keep the text of an earlier show.
    void OnShow(const std::any& parameter) override {
        SubMenuScreen::OnShow(parameter);
        const auto* text = std::any_cast<std::string>(&parameter);
        shownWith = text ? *text : "";
    }
};

// The id goes both to the screen and to the template, so the two agree on which sub-menu this is.
// The template lives in the deque, where later additions don't move it.
Template& MakeSubMenu(std::deque<Template>& templates, std::uint32_t id) {
    return templates.emplace_back(
        "sub-menu",
        [id](Builder root) {
            root.Stretch();
            auto& screen = root.Add<CountedSubMenu>();
            screen.uniqueID = id;
            screen.canvas = &root.Add<Canvas>();
            screen.canvas->sortingOrder = subMenuOrder;
        },
        id);
}

class SubMenusTest : public EngineTest {
protected:
    SubMenusTest() {
        leaderboard = &MakeSubMenu(templates, leaderboardId);
        Builder layer(SceneObject::Create("sub-menus"));
        header = &AddHeader(layer);
        // Inactive while it is wired, so that the controller wakes with its cache list, channel
        // and canvases already set.
        layer.Size({1, 1}).Object().SetActive(false);
        controller = &layer.Add<SubMenuController>();
        controller->cacheSubMenuList = {leaderboard};
        controller->subMenuChannelSO = &channel;
        controller->ownCanvas = &layer.Add<Canvas>();
        controller->backgroundCanvas = &layer.Box("background").Stretch().Add<Canvas>();
        controller->contentRoot = layer.Box("content").Stretch().Object();
        layer.Object().SetActive(true);
    }
    // The canvas stack is static and would carry this test's screens into the next.
    ~SubMenusTest() override { CanvasController::ClearAll(); }

    // Needs an open sub-menu. The cast to a reference throws if the showing screen is of another
    // type.
    CountedSubMenu& Top() const {
        return dynamic_cast<CountedSubMenu&>(*CanvasController::CurrentShowingCanvasStacker());
    }
    // Counts hidden screens too, so the cached one adds 1 even when nothing is open.
    int Built() const { return controller->contentRoot->ChildCount(); }

    SubMenuChannelSO channel{"sub-menus"};
    std::deque<Template> templates;
    const Template* leaderboard;
    SubMenuController* controller;
    HeaderController* header;
};

TEST_F(SubMenusTest, ACachedSubMenuIsBuiltOnceAndOnlyHiddenWhenClosed) {
    // Nothing has been pushed yet: the cached screen was built and constructed on waking, with its
    // canvas off.
    ASSERT_EQ(Built(), 1);
    CountedSubMenu& cached = controller->contentRoot->Children()[0]->Get<CountedSubMenu>();
    EXPECT_EQ(cached.constructions, 1);
    EXPECT_FALSE(cached.OwnCanvas().IsEnabled());
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());

    // Wrapped as a std::string because a bare literal would be stored as a const char*, which
    // OnShow would read as no text.
    channel.RequestPush(leaderboard, std::string("week"));
    EXPECT_EQ(&Top(), &cached);
    EXPECT_EQ(cached.constructions, 1) << "The parameter goes to the show alone";
    EXPECT_EQ(cached.shownWith, "week");
    EXPECT_EQ(cached.OwnCanvas().sortingOrder, subMenuOrder);
    EXPECT_EQ(header->Owners().size(), 1u) << "Sub-menus show the header unless told not to";

    channel.RequestPop();
    RunFrames();
    EXPECT_EQ(Built(), 1);
    EXPECT_FALSE(cached.OwnCanvas().IsEnabled());
    EXPECT_EQ(cached.OwnCanvas().sortingOrder, subMenuOrder) << "Back to its own relative order";
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    EXPECT_FALSE(controller->backgroundCanvas->IsEnabled());
    EXPECT_TRUE(header->Owners().empty());

    // A different template object with id 7 again, so finding the cached screen must go by the id
    // and not by the address.
    channel.RequestPush(&MakeSubMenu(templates, leaderboardId), std::string("all time"));
    EXPECT_EQ(&Top(), &cached) << "Another template of the same id";
    EXPECT_EQ(cached.shownWith, "all time");
    EXPECT_EQ(cached.OwnCanvas().sortingOrder, subMenuOrder);
}

TEST_F(SubMenusTest, AnUncachedSubMenuIsBuiltForEachPushAndDestroyedOnItsPop) {
    const Template& progression = MakeSubMenu(templates, progressionId);
    channel.RequestPush(&progression, std::string("first"));
    CountedSubMenu& first = Top();
    EXPECT_EQ(first.constructions, 1);
    channel.RequestPop();
    RunFrames();
    EXPECT_EQ(Built(), 1) << "Only the cached one is left";

    channel.RequestPush(&progression);
    // Without a parameter the new screen shows an empty text, not the "first" of the one destroyed
    // before.
    EXPECT_EQ(Top().shownWith, "");
    // The cached screen and the new one.
    EXPECT_EQ(Built(), 2);
}

TEST_F(SubMenusTest, TheBackgroundSortsJustBelowTheTopSubMenu) {
    channel.RequestPush(leaderboard);
    CountedSubMenu& lower = Top();
    channel.RequestPush(&MakeSubMenu(templates, progressionId));
    // Orders add up as 10 + 10 = 20, so the background goes to 19, between the two sub-menus.
    // After the pop it drops to 10 - 1 = 9.
    EXPECT_EQ(Top().OwnCanvas().sortingOrder, 2 * subMenuOrder);
    EXPECT_EQ(controller->backgroundCanvas->sortingOrder, 2 * subMenuOrder - 1);
    EXPECT_TRUE(controller->backgroundCanvas->overrideSorting);
    channel.RequestPop();
    EXPECT_EQ(controller->backgroundCanvas->sortingOrder, lower.OwnCanvas().sortingOrder - 1);
    EXPECT_TRUE(controller->backgroundCanvas->IsEnabled());

    channel.RequestPush(&MakeSubMenu(templates, progressionId));
    channel.RequestPopAll();
    EXPECT_EQ(controller->Count(), 0);
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    // Popping with nothing open has to pass quietly.
    channel.RequestPop();
}

}  // namespace
}  // namespace rm
