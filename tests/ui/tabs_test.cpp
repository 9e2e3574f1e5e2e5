/*
 * Drives a four-page tab menu by taps, swipes and direct calls, then checks which page is current,
 * where the row of pages rests, which canvases draw, and what was entered or toasted. Start comes
 * first in each test; its list names the pages open besides the world tab, and without one pages
 * 0, 1 and 3 can be reached too. Effects that take time are checked after some frames or Settle,
 * so a check straight after a call also says that the change is immediate. The entered and toasted
 * strings grow by one word per event, which shows order and repeats.
 */
#include "ui/alerts/alert_bubble.h"
#include "ui/tab_menu_layer.h"
#include "ui/tabs/tab_controller_provider.h"

namespace rm {
namespace {

using TabsTest = TabMenuTest;

TEST_F(TabsTest, TheMenuOpensOnItsInitialPageWithOnlyItAndItsNeighboursDrawn) {
    Start();
    EXPECT_EQ(TabControllerProvider::Instance().Get(), tabs);
    EXPECT_EQ(tabs->CurrentTab(), worldTab);
    EXPECT_EQ(entered, "2 ");
    // The content moves against the pages: to show a page laid out at x, it has to sit at -x.
    EXPECT_FLOAT_EQ(ContentX(), -pages[worldTab]->Object().Layout().AnchoredPosition().x);
    EXPECT_FLOAT_EQ(pages[3]->Object().Layout().AnchoredPosition().x - pages[2]->Object().Layout().AnchoredPosition().x,
                    pageWidth);
    EXPECT_EQ(CanvasesOn(), "123");
    EXPECT_TRUE(buttons[worldTab]->IsSelected());
    EXPECT_FLOAT_EQ(buttons[worldTab]->Object().Layout().SizeDelta().x, 368);
    EXPECT_FLOAT_EQ(buttons[0]->Object().Layout().SizeDelta().x, 240);
    EXPECT_FALSE(buttons[0]->description->IsActiveSelf());
    EXPECT_EQ(bar->SelectionSlotAnchoredPosition(), buttons[worldTab]->Object().Layout().AnchoredPosition());
    // The row fills the bar from its left edge: three narrow buttons, then the wide one laid out 4 narrower.
    EXPECT_FLOAT_EQ(buttons[0]->Object().Layout().AnchoredPosition().x, TabMenuController::layoutStartX + 120);
    // Buttons 0 and 1 take 2 * 240 = 480, the wide one counts as 368 - 4 = 364, and half of button
    // 3 adds 120 to reach its centre.
    EXPECT_FLOAT_EQ(buttons[3]->Object().Layout().AnchoredPosition().x,
                    TabMenuController::layoutStartX + 480 + 364 + 120);
}

TEST_F(TabsTest, TheSelectedTabsArrowsPopInAndBounceWhenItIsTappedAgain) {
    Start();
    // Long enough for the pop-in to finish, so the exact scales below are resting values.
    RunFor(0.3);
    const auto scaleX = [this](int tab, bool right) {
        return (right ? buttons[tab]->rightArrow : buttons[tab]->leftArrow)->LocalScale().x;
    };
    EXPECT_FLOAT_EQ(scaleX(worldTab, true), 1);
    EXPECT_FLOAT_EQ(scaleX(worldTab, false), -1) << "Mirrored";
    EXPECT_FLOAT_EQ(scaleX(0, true), 0) << "Hidden on the others from the start";

    Tap(worldTab);
    // Three frames land inside the bounce; the test asks just that the scale has left 1, not for a
    // value on the curve.
    RunFrames(3);
    EXPECT_NE(scaleX(worldTab, true), 1) << "Bouncing";
    EXPECT_EQ(entered, "2 ") << "And nothing else";
    RunFor(0.3);
    EXPECT_FLOAT_EQ(scaleX(worldTab, true), 1);

    // No frame runs between this jump and the next two checks, so the old tab's arrows and
    // description have to be gone within the call itself.
    tabs->ChangePage(0, false, true);
    EXPECT_FLOAT_EQ(scaleX(worldTab, true), 0);
    EXPECT_FALSE(buttons[worldTab]->description->IsActiveSelf());

    // As they pop in, the right arrow swells evenly and the left one only widens.
    Vec3 rightPeak{0}, leftPeak{0};
    // Keeps the largest scale per axis over the frames, since x and y may peak on different ones.
    // The left arrow is mirrored, with a negative x, so its absolute value is taken; otherwise its
    // peak would stay at the starting 0.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        rightPeak = glm::max(rightPeak, buttons[0]->rightArrow->LocalScale());
        leftPeak = glm::max(leftPeak, glm::abs(buttons[0]->leftArrow->LocalScale()));
    }
    EXPECT_GT(rightPeak.y, 1.1f);
    EXPECT_GT(leftPeak.x, 1.1f);
    EXPECT_LE(leftPeak.y, 1.0f);
}

// A positive distance leads to the higher page index. A slow drag settles on the nearest page, so
// 600 leaves page 2 for 3 while 400 falls back. A quick one needs more than 100 to move on: 150
// does, exactly 100 is treated as slow and returns to 2.
TEST_F(TabsTest, ADragEndsOnThePageNearestInItsDirectionOrOnANextOneWhenQuick) {
    struct Case {
        float distance;
        double seconds;
        int page;
        const char* what;
    } const cases[] = {
        {600, 1, 3, "slow, past half a page"},
        {400, 1, 2, "slow, short of half a page: back"},
        {-600, 1, 1, "slow, to the right"},
        {150, 0.1, 3, "quick and long enough, though the current page is nearer"},
        {-150, 0.1, 1, "quick, to the right"},
        {100, 0.1, 2, "quick but exactly the threshold: slow"},
    };
    Start();
    for (const Case& c : cases) {
        // Puts every case back on the same starting page; the log is cleared afterwards so that an
        // entry made by this jump is not counted as the swipe's.
        tabs->ChangePage(worldTab, false, true);
        entered.clear();
        Swipe(c.distance, c.seconds);
        Settle();
        EXPECT_EQ(tabs->CurrentTab(), c.page) << c.what;
        // GetTabPosition is the content's position for that page, already negated, so it is
        // compared directly with ContentX.
        EXPECT_FLOAT_EQ(ContentX(), pages[c.page]->GetTabPosition().x) << c.what;
        EXPECT_EQ(entered, std::to_string(c.page) + " ") << "Once, as it comes to rest: " << c.what;
        EXPECT_EQ(bar->SelectionSlotAnchoredPosition(), buttons[c.page]->Object().Layout().AnchoredPosition())
            << c.what;
    }
}

TEST_F(TabsTest, LockedPagesAreSkippedOrRefused) {
    // Pages 0 and 2 are open, 1 and 3 locked, which gives a locked neighbour on both sides but an
    // open page beyond it on one side alone.
    Start({0});
    Swipe(150, 0.1);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), worldTab) << "Nothing open to the left";
    Swipe(-150, 0.1);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), 0) << "A quick swipe skips the locked page";

    tabs->ChangePage(worldTab, false, true);
    Swipe(600, 1);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), worldTab) << "The nearest is locked and nothing lies beyond";
    Swipe(-600, 1);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), 0) << "The nearest is locked, so one further";
    // The locked page 1 still has its canvas on, as a neighbour of the current page.
    EXPECT_EQ(CanvasesOn(), "01");
}

TEST_F(TabsTest, ADragDuringAGlideStopsItWithoutEnteringThePage) {
    Start();
    tabs->ChangeTab(3);
    // Two frames bring the glide under way but not to its end, which the check on IsGliding
    // confirms before the drag starts.
    RunFrames(2);
    EXPECT_TRUE(tabs->IsGliding());
    entered.clear();
    Pointer::Down(1, Screen::CanvasToWindow({540, 1100}));
    RunFrames();
    Pointer::Move(1, Screen::CanvasToWindow({560, 1100}));
    RunFrames();
    EXPECT_FALSE(tabs->IsGliding());
    // The index already names the glide's target, while entering waits until a page comes to rest.
    // Code that needs a page to be on show should therefore rely on the entry and not on the
    // index.
    EXPECT_EQ(tabs->CurrentTab(), 3);
    EXPECT_EQ(entered, "");
    // Lifts the pointer and lets the pages come to rest, so no press or glide is left over at the
    // end of the test.
    Pointer::Up(1, Screen::CanvasToWindow({560, 1100}));
    Settle();
}

TEST_F(TabsTest, TappingATabGlidesToItAndALockedOneSaysSo) {
    Start({0, 1});
    Tap(0);
    EXPECT_TRUE(tabs->IsGliding());
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), 0);
    EXPECT_EQ(entered, "2 0 ");
    EXPECT_EQ(toasted, "");

    Tap(3);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), 0);
    // The refused tap leaves the current page alone and reports itself through one toast key.
    EXPECT_EQ(toasted, "sys_toast_eventlocked ");
    EXPECT_TRUE(buttons[3]->IsLocked());
    EXPECT_EQ(buttons[3]->iconImage->sprite, &Sprite::Get("icons/lock"));
    // A locked page's contents are hidden through its canvas group's alpha, which the unlocking
    // test expects to be 1 again.
    EXPECT_FLOAT_EQ(pages[3]->Object().Get<CanvasGroup>().alpha, 0);
}

TEST_F(TabsTest, ALockedPageOpensWhenItsOwnFeaturesAnnouncementEnds) {
    Start({0, 1});
    const auto talentDots = AlertBubbleManager::GetRootBubble("Talent");
    ASSERT_NE(talentDots, nullptr) << "Registered by the locked page";
    EXPECT_FALSE(talentDots->CanShowVisual());
    std::string unlocked;
    pages[3]->OnTabScreenUnlocked.Add(this, [&](Ref<TabScreen>) { unlocked += "talents "; });
    // The cast to a reference throws if page 3 is of another type, so the test fails here and not
    // on a null pointer later.
    auto& talents = dynamic_cast<FeatureLockedTabScreen&>(*pages[3]);

    talents.OnFeatureUnlockAnimationComplete(features[0]);
    EXPECT_TRUE(talents.IsLocked()) << "Another feature's announcement";
    talents.OnFeatureUnlockAnimationComplete(features[3]);
    EXPECT_FALSE(talents.IsLocked());
    EXPECT_EQ(unlocked, "talents ");
    EXPECT_TRUE(talentDots->CanShowVisual());
    EXPECT_EQ(buttons[3]->iconImage->sprite, &Sprite::Get("icons/tab_world"));
    EXPECT_FLOAT_EQ(pages[3]->Object().Get<CanvasGroup>().alpha, 1);

    // There are four pages, so 7 is out of range; the call has to leave the menu working, as the
    // tap after it shows.
    tabs->UnlockTabScreen(7);
    Tap(3);
    Settle();
    EXPECT_EQ(tabs->CurrentTab(), 3);
    EXPECT_EQ(toasted, "");
}

TEST_F(TabsTest, OnlyOneTabControllerIsRegistered) {
    Start();
    // The second controller registers as it is added. That reports an error and leaves the first
    // one in place.
    TabsControllerStatic& other = ui.Box("other").Add<TabsControllerStatic>();
    ExpectError("An instance of ITabController was already registered.");
    EXPECT_EQ(TabControllerProvider::Instance().Get(), tabs);
    // Unregistering a controller that is not the registered one must not clear the entry, or the
    // loser of the clash would take the real one down with it.
    TabControllerProvider::UnregisterInstance(other);
    EXPECT_EQ(TabControllerProvider::Instance().Get(), tabs);
    TabControllerProvider::RegisterInstance(*tabs);
    EXPECT_EQ(TabControllerProvider::Instance().Get(), tabs);

    TabScreen& stray = ui.Box("stray").Add<TabScreen>();
    // Registering a page without a controller reports the tab index it was meant for.
    stray.Register(nullptr, 5);
    ExpectError("There was a problem registering the TabController into tab index 5.");
}

/// The same pages stacked in one place, switched by their buttons.
class StaticTabsTest : public TabMenuTest {
protected:
    // With false the shared fixture is driven through still, the controller that switches without
    // gliding.
    StaticTabsTest() : TabMenuTest(false) {}
};

TEST_F(StaticTabsTest, ATapSwitchesAtOnceAndTheSelectedTabOnlyBounces) {
    Start({0});
    EXPECT_EQ(entered, "2 ");
    // Just the current page draws: stacked pages have no neighbours that could slide into view.
    EXPECT_EQ(CanvasesOn(), "2");
    Tap(0);
    EXPECT_EQ(still->CurrentTab(), 0);
    EXPECT_EQ(CanvasesOn(), "0");
    EXPECT_EQ(bar->SelectionSlotAnchoredPosition(), buttons[0]->Object().Layout().AnchoredPosition());
    Tap(0);
    Tap(1);
    EXPECT_EQ(entered, "2 0 ") << "Again on the selected tab, and on a locked one";
    EXPECT_EQ(toasted, "sys_toast_eventlocked ");
    // 9 is clamped to 3, the last index, and since page 3 is locked the current tab stays 0.
    still->ChangeTab(9);
    EXPECT_EQ(still->CurrentTab(), 0) << "Clamped to the last page, which is locked";
}

}  // namespace
}  // namespace rm
