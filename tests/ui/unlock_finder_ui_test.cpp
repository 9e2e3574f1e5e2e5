/*
 * Checks that asking for the shop's gems clears the way and leads there: the open screens are told
 * to close, the shop's tab is chosen and its content scrolls to the gems. The fixture adds a long
 * scroll view and the finder to the shared tab menu, and listens on the three channels to log the
 * order of the requests. Start must run before the finder is used, as the tabs it switches belong
 * to that menu.
 */
#include "ui/main_menu/unlock_finder_ui.h"

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "ui/actions/action_channel_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/tab_menu_layer.h"
#include "ui/tabs/tabs_controller.h"

namespace rm {
namespace {

constexpr float viewHeight = 1000;
// How far below the top of the content the gems lie. With 4000 of content in a view of 1000 the
// scroll range is 3000, so 2400 can be reached.
constexpr float sectionTop = 2400;

class UnlockFinderTest : public TabMenuTest {
protected:
    UnlockFinderTest() {
        // The shop's page scrolls a long content: its gems lie far below the first screen.
        const Builder view = ui.Box("shop_view").Pin(Anchor::Center).Size({1080, viewHeight});
        ScrollView& scroll = view.Add<ScrollView>();
        const Builder content = view.Box("content").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
        content.Size({0, 4000});
        scroll.content = &content.Layout();
        finder = &ui.Box("finder").Add<UnlockFinderUI>();
        finder->popUpChannelSO = &popUps;
        finder->subMenuChannelSO = &subMenus;
        finder->actionChannelSO = &actions;
        finder->storeScrollView = &scroll;
        finder->storeHardCurrencyRect =
            &content.Box("gems").Pin(Anchor::Top, {0, -sectionTop}).Size({1000, 400}).Layout();
        popUps.OnRequestPopAllPopUpScreen.Add(this, [this] { closed += "pop-ups "; });
        subMenus.OnRequestPopAllSubMenuScreen.Add(this, [this] { closed += "sub-menus "; });
        actions.OnRequestPopAllActionScreen.Add(this, [this] { closed += "actions "; });
        scroll.onValueChanged.Add(this, [this](Vec2) { scrolled = true; });
    }

    PopUpChannelSO popUps{"pop-ups"};
    SubMenuChannelSO subMenus{"sub-menus"};
    ActionChannelSO actions{"actions"};
    UnlockFinderUI* finder = nullptr;
    // One word is added per request, so the expected string fixes the order as well as the number
    // of requests.
    std::string closed;
    bool scrolled = false;
};

TEST_F(UnlockFinderTest, TheGemCounterLeadsToTheShopsGemsOverEveryOpenScreen) {
    Start();
    EXPECT_EQ(UnlockFinderUI::instance.Get(), finder);
    finder->FindStoreHardCurrency();
    RunFrames(2);
    EXPECT_EQ(closed, "pop-ups sub-menus actions ");
    EXPECT_EQ(tabs->CurrentTab(), UnlockFinderUI::shopTabIndex);
    EXPECT_TRUE(scrolled);
    // The content moves up as it scrolls. Beyond 2400 - 1000 = 1400, the gems' mark has risen
    // above the lower edge of the view.
    EXPECT_GT(finder->storeScrollView->content->AnchoredPosition().y, sectionTop - viewHeight);
}

}  // namespace
}  // namespace rm
