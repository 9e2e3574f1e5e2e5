/*
 * Drives a HeaderController through stub owners and checks what its canvas and sliding container
 * end up doing. The tests push and pop owners with Show and Pop, and the owner on top decides
 * visibility, sorting order and button blocking. A timed override can bring the header out over an
 * owner that hides it. Slides and override timers advance only as RunFor passes time, so the
 * checks before and after a RunFor see different stages of the same motion.
 */
#include "ui/header/header_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "support/engine_test.h"
#include "ui/header_layer.h"

namespace rm {
namespace {

using ShowType = HeaderController::ShowType;
using HideType = HeaderController::HideType;

// A scripted owner: the tests change its fields directly, even after it was passed to Show, and
// the overrides hand those values back when the controller asks. shownTimes counts the
// finished-showing callbacks, which tells an instant show from one still sliding.
class Owner final : public Component, public HeaderController::IShowHeader {
public:
    bool showHeader = true;
    bool preventButtons = false;
    int order = 0;
    ShowType showType = ShowType::DEFAULT;
    int shownTimes = 0;

    bool ShowHeader() const override { return showHeader; }
    bool PreventButtonsInteraction() const override { return preventButtons; }
    int SortingOrder() const override { return order; }
    ShowType HeaderShowType() const override { return showType; }
    HideType HeaderHideType() const override { return HideType::DEFAULT; }
    void OnFinishedShowingHeader() override { ++shownTimes; }
};

// Differs from both 0 and the 12 an owner of order 2 produces, so a return to the authored order
// can't be mistaken for either.
constexpr int authoredOrder = 5;

class HeaderControllerTest : public EngineTest {
protected:
    HeaderControllerTest() {
        header = &AddHeader(Builder(SceneObject::Create("menu")).Size({1080, 1920}), authoredOrder);
    }
    // The time scale is global and one test sets it to 0, which would freeze timers in later
    // tests.
    ~HeaderControllerTest() override { Time::SetScale(1); }

    Owner& MakeOwner(int order, bool shows = true) {
        Owner& owner = SceneObject::Create("owner").Add<Owner>();
        owner.order = order;
        owner.showHeader = shows;
        return owner;
    }
    const Canvas& HeaderCanvas() const { return *header->canvas; }
    // Vertical position of the sliding container: 0 when the header is in place, offscreenOffset
    // when it is slid out.
    float Slide() const { return header->internalContainerRect->AnchoredPosition().y; }

    HeaderController* header;
};

TEST_F(HeaderControllerTest, TheTopOwnerGovernsOrderButtonsAndVisibility) {
    EXPECT_FALSE(HeaderCanvas().IsEnabled());
    Owner& menu = MakeOwner(2);
    header->Show(menu);
    EXPECT_TRUE(HeaderCanvas().IsEnabled());
    EXPECT_EQ(HeaderCanvas().sortingOrder, 12);
    EXPECT_EQ(menu.shownTimes, 1);

    // The chest goes on top but doesn't show the header, so the order stays at the menu's 12 while
    // button blocking already follows the chest.
    Owner& chest = MakeOwner(21, false);
    chest.preventButtons = true;
    header->Show(chest);
    EXPECT_EQ(HeaderCanvas().sortingOrder, 12) << "an owner that hides it covers it instead";
    EXPECT_TRUE(header->PreventButtonsInteraction());

    // Showing an owner already listed brings it back to the top: its button setting applies again
    // and it gets a second finished callback, yet the list stays at two.
    header->Show(menu);
    EXPECT_EQ(header->Owners().size(), 2u) << "a second show does not add it twice";
    EXPECT_FALSE(header->PreventButtonsInteraction());
    EXPECT_EQ(menu.shownTimes, 2);

    header->Pop(chest);
    header->Pop(chest);  // Not there: nothing changes.
    EXPECT_EQ(header->Owners().size(), 1u);
    header->Pop(menu);
    EXPECT_EQ(HeaderCanvas().sortingOrder, authoredOrder);
    EXPECT_FALSE(HeaderCanvas().IsEnabled());
}

TEST_F(HeaderControllerTest, KeptAliveItStaysAtItsLastOrderWithNoOwnerLeft) {
    header->KeepCanvasAlive(true);
    Owner& menu = MakeOwner(2);
    header->Show(menu);
    // With the canvas kept alive, popping the last owner leaves order 12 instead of going back to
    // 5. Dropping the flag then hides the canvas at once, with no further Pop.
    header->Pop(menu);
    EXPECT_TRUE(HeaderCanvas().IsEnabled());
    EXPECT_EQ(HeaderCanvas().sortingOrder, 12);
    header->KeepCanvasAlive(false);
    EXPECT_FALSE(HeaderCanvas().IsEnabled());
}

TEST_F(HeaderControllerTest, SlidingDownReportsTheOwnerAtTheEnd) {
    Owner& menu = MakeOwner(2);
    menu.showType = ShowType::OFFSCREEN_SLIDE_DOWN;
    header->Show(menu);
    EXPECT_EQ(Slide(), HeaderController::offscreenOffset);
    // The callback waits for the slide to finish; with the DEFAULT show type it has already come
    // when Show returns.
    EXPECT_EQ(menu.shownTimes, 0);
    RunFor(0.6);
    EXPECT_EQ(Slide(), 0);
    EXPECT_EQ(menu.shownTimes, 1);
}

TEST_F(HeaderControllerTest, AnOverrideShowsItOverAHidingOwnerForAWhile) {
    Owner& menu = MakeOwner(2);
    header->Show(menu);
    Owner& chest = MakeOwner(21, false);
    header->Show(chest);
    header->OverrideHeaderVisibility(1, ShowType::OFFSCREEN_SLIDE_DOWN, HideType::OFFSCREEN_SLIDE_UP);
    EXPECT_TRUE(header->IsOverridingVisibility());
    EXPECT_EQ(HeaderCanvas().sortingOrder, 21) << "just under the owner's own order, above its canvas";
    RunFor(0.6);
    EXPECT_EQ(Slide(), 0);
    header->OverrideHeaderVisibility(1, ShowType::OFFSCREEN_SLIDE_DOWN, HideType::OFFSCREEN_SLIDE_UP);  // Restarts.
    // 0.6 + 0.8 = 1.4 seconds after the first override, past its one second, so still overriding
    // proves that the second call restarted the timer. Another 0.3 makes 1.1 since the restart,
    // which ends it.
    RunFor(0.8);
    EXPECT_TRUE(header->IsOverridingVisibility());
    RunFor(0.3);
    EXPECT_FALSE(header->IsOverridingVisibility());
    // The end of the override only starts the slide up; this gives it time to reach the offscreen
    // offset.
    RunFor(0.6);
    EXPECT_EQ(Slide(), HeaderController::offscreenOffset);

    Time::SetScale(0);
    header->OverrideHeaderVisibility(1, ShowType::DEFAULT, HideType::DEFAULT);
    // Twice the override's length, so only the zero time scale can be holding it.
    RunFor(2);
    EXPECT_TRUE(header->IsOverridingVisibility()) << "a paused game holds it";
}

TEST_F(HeaderControllerTest, AnOverrideOverAShowingOwnerChangesNothingToSee) {
    Owner& menu = MakeOwner(2);
    header->Show(menu);
    header->OverrideHeaderVisibility(1, ShowType::OFFSCREEN_SLIDE_DOWN, HideType::OFFSCREEN_SLIDE_UP);
    EXPECT_FALSE(header->IsOverridingVisibility());
    EXPECT_EQ(Slide(), 0);
    EXPECT_EQ(HeaderCanvas().sortingOrder, 12);
}

TEST_F(HeaderControllerTest, AnOwnerThatLeavesWhileItHidesLeavesTheTopOwnerInCharge) {
    Owner& menu = MakeOwner(2);
    header->Show(menu);
    Owner& shop = MakeOwner(40);
    header->Show(shop);
    // Changed without telling the controller, so the override that follows has to read the owner's
    // current answer.
    shop.showHeader = false;  // It was shown for the shop, which now covers it.
    header->OverrideHeaderVisibility(0.1f, ShowType::DEFAULT, HideType::OFFSCREEN_SLIDE_UP);
    // The 0.1 second override is over by now but its slide up is still under way, so the Pop lands
    // in the middle of it.
    RunFor(0.2);
    // The slide up ends early as the shop leaves, and the owner it was shown for is past the end of the list.
    header->Pop(shop);
    EXPECT_EQ(HeaderCanvas().sortingOrder, 12);
    EXPECT_EQ(Slide(), 0);
    EXPECT_TRUE(HeaderCanvas().IsEnabled());
}

TEST_F(HeaderControllerTest, AnOverrideThatEndsWithNoOwnerChangesNothing) {
    Owner& chest = MakeOwner(21, false);
    header->Show(chest);
    header->OverrideHeaderVisibility(0.1f, ShowType::DEFAULT, HideType::DEFAULT);
    // Popped while the override is still timing, so the timer runs out with an empty owner list
    // and must leave the authored order alone.
    header->Pop(chest);
    RunFor(0.3);
    EXPECT_FALSE(header->IsOverridingVisibility());
    EXPECT_EQ(HeaderCanvas().sortingOrder, authoredOrder);
}

}  // namespace
}  // namespace rm
