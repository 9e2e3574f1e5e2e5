/*
 * Checks the scrolling views by driving them as a player would, with pointer drags and button taps
 * on a canvas, and reading where the content ends up. One fixture per view builds a carousel that
 * snaps to items, a list nested in a pager, a pager that turns by itself, and a progression column
 * with a trophy to return to. Views lay out their content when they start, so settings are made
 * before the first frame runs. Positions are compared exactly once an ease has ended, and in part
 * while it is under way.
 */
#include <string>
#include <vector>

#include "canvas/canvas_fixture.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/scroll/custom_scroll_view.h"
#include "foundation/scroll/pagination.h"
#include "foundation/scroll/scroll_view_player_progression.h"
#include "foundation/scroll/scroll_view_snap.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

constexpr Vec2 middle{540, 960};

/// Writes down when it is chosen and left.
class LoggedItem final : public ScrollViewSnapItem {
public:
    explicit LoggedItem(std::string& log) : log(log) {}
    void OnSelect() override { log += "select " + Object().name + " "; }
    void OnDeselect() override { log += "deselect " + Object().name + " "; }

private:
    std::string& log;
};

class ScrollTest : public CanvasTest {
protected:
    // The time scale is global and is put back to 1 for whatever test runs next.
    ~ScrollTest() override { Time::SetScale(1); }

    /// One move a frame, so that a view can measure the finger's speed.
    void SlowDrag(Vec2 from, Vec2 step, int moves) {
        Pointer::Down(1, At(from));
        RunFrames();
        for (int i = 1; i <= moves; ++i) {
            Pointer::Move(1, At(from + step * float(i)));
            RunFrames();
        }
        Pointer::Up(1, At(from + step * float(moves)));
        RunFrames();
    }
    // The button takes the image that Square has put on the box as its target.
    CustomButton& Button(Builder parent, const std::string& name, Vec2 center) {
        const Builder box = Square(parent, name, center, 100);
        auto& button = box.Add<CustomButton>();
        button.targetImage = box.Object().Find<Image>();
        return button;
    }
};

class CarouselTest : public ScrollTest {
protected:
    /// A view 500 units wide over `count` items 300 units wide; the first `logged` of them answer to being chosen.
    ScrollViewSnap& BuildCarousel(int count, int logged = 0) {
        const Builder box = Square(Ui(), "carousel", middle, 500);
        auto& view = box.Add<ScrollViewSnap>();
        view.vertical = false;
        // The content starts with no width; the view works it out from its items. With the pivot
        // on the left, its x position is that of its left edge, measured from the view's middle.
        view.content = box.Box("content").Pin(Anchor::Center).Pivot(Anchor::Left).Size({0, 300}).Layout();
        for (int i = 0; i < count; ++i) {
            const Builder item = Builder(view.content->Object()).Box("item" + std::to_string(i)).Size({300, 300});
            item.Add<Image>();
            if (i < logged) item.Add<LoggedItem>(log);
        }
        // The buttons hang under the canvas and not under the carousel, so destroying the view
        // does not remove them.
        view.nextButton = Button(Ui(), "next", {900, 960});
        view.prevButton = Button(Ui(), "previous", {180, 960});
        return view;
    }
    static float ItemX(const ScrollViewSnap& view, int index) {
        return view.content->Object().Child(index).Layout().AnchoredPosition().x;
    }
    static float ContentX(const ScrollViewSnap& view) { return view.content->AnchoredPosition().x; }

    std::string log;
};

TEST_F(CarouselTest, ItemsLieAtTheirPitchAndTheChosenOneIsCentred) {
    ScrollViewSnap& view = BuildCarousel(3);
    // Set before the first frame, in which the view lays out its items and goes to this one.
    view.initialItemIndex = 1;
    RunFrames();

    // An item of 300 in a view of 500 leaves 100 on each side, so the width is 200 + 3 x 300 =
    // 1100.
    EXPECT_EQ(view.content->Size().x, 1100) << "A margin of 200, and three items";
    EXPECT_EQ(ItemX(view, 0), -300);
    EXPECT_EQ(ItemX(view, 1), 0);
    EXPECT_EQ(ItemX(view, 2), 300);
    // Item i is centred at -(100 + 150 + 300 x i), which for item 1 is -550.
    EXPECT_EQ(ContentX(view), -550);
    const Vec2 item = Screen::WindowToCanvas(CanvasPoints::LocalToWindow(view.content->Object().Child(1), Vec2(0)));
    EXPECT_NEAR(item.x, middle.x, 0.01f) << "Item 1 stands in the view's middle";
}

TEST_F(CarouselTest, AnIndexOutsideTheItemsGoesToTheNearestEnd) {
    ScrollViewSnap& view = BuildCarousel(5);
    RunFrames();
    // With five items, 7 is taken as 4 and -2 as 0. Passing false jumps there at once, so the
    // position can be read without running a frame.
    view.GoToItem(7, false);
    EXPECT_EQ(view.CurrentItem(), 4);
    EXPECT_EQ(ContentX(view), view.ContentXCentring(4));
    view.GoToItem(-2, false);
    EXPECT_EQ(view.CurrentItem(), 0);
}

TEST_F(CarouselTest, TheButtonsHideAtTheEndsAndWithFewerThanTwoItems) {
    struct Case {
        int items;
        int shown;
        bool next;
        bool previous;
    };
    // A single item needs neither button. With three, the first hides "previous", the last hides
    // "next" and the middle one shows both.
    for (const Case& c :
         {Case{1, 0, false, false}, Case{3, 0, true, false}, Case{3, 1, true, true}, Case{3, 2, false, true}}) {
        // The case shows as a two-digit number, items first: 31 is three items with item 1 shown.
        SCOPED_TRACE(c.items * 10 + c.shown);
        ScrollViewSnap& view = BuildCarousel(c.items);
        view.initialItemIndex = c.shown;
        RunFrames();
        RunFor(1);
        EXPECT_EQ(view.nextButton->Object().IsActiveSelf(), c.next);
        EXPECT_EQ(view.prevButton->Object().IsActiveSelf(), c.previous);
        // The next case builds a new carousel and buttons in the same places, so these have to go
        // first.
        Destroy(view.Object());
        Destroy(view.nextButton->Object());
        Destroy(view.prevButton->Object());
        RunFrames();
    }
}

TEST_F(CarouselTest, WithoutItemsItHidesItselfOnceItHasSaidSo) {
    ScrollViewSnap& view = BuildCarousel(0);
    bool told = false;
    // Notes whether the view was active at the moment of the call, which shows that it hides only
    // after telling its listeners.
    view.OnCalculatedLayout.Add(this, [&] { told = view.Object().IsActiveSelf(); });
    RunFrames();
    EXPECT_TRUE(told) << "Still shown as it tells";
    EXPECT_FALSE(view.Object().IsActiveSelf());
}

TEST_F(CarouselTest, TheNextButtonEasesToTheNextItemAndChoosesIt) {
    ScrollViewSnap& view = BuildCarousel(3, 3);
    RunFrames();
    EXPECT_EQ(log, "deselect item0 select item0 ") << "The first choice leaves the item it was on";
    // Drops the entries of the first layout, so the check below sees only what the tap caused.
    log.clear();

    Tap({900, 960});
    EXPECT_EQ(log, "deselect item0 select item1 ");
    // Choosing and moving are separate: the log already names item 1 while the content is still on
    // its way.
    EXPECT_NE(ContentX(view), view.ContentXCentring(1)) << "Eased, not jumped";
    RunFor(1);
    EXPECT_EQ(ContentX(view), view.ContentXCentring(1));
    EXPECT_EQ(view.CurrentItem(), 1);
}

TEST_F(CarouselTest, AFlingGlidesOnUntilItSlowsBelowTheThresholdThenSnaps) {
    ScrollViewSnap& view = BuildCarousel(8, 8);
    view.decelerationRate = 0.3f;
    RunFrames();
    log.clear();
    SlowDrag(middle, {-60, 0}, 5);
    // The loop below checks nothing if the fling starts out slow, so that ends the test here.
    ASSERT_GE(std::abs(view.Velocity().x), view.velocitySnapThreshold) << "The fling is fast";

    // While it is fast, it glides on its own and chooses nothing.
    float speed = std::abs(view.Velocity().x);
    while (speed >= view.velocitySnapThreshold) {
        EXPECT_EQ(log, "");
        RunFrames();
        // Read again after each frame, so the log is checked only while the last known speed was
        // still above the threshold.
        speed = std::abs(view.Velocity().x);
    }
    RunFor(1);
    const int chosen = view.CurrentItem();
    EXPECT_GE(chosen, 2) << "It went past several items";
    EXPECT_EQ(ContentX(view), view.ContentXCentring(chosen)) << "And lies exactly on one";
    // One leave and one choice in all: the items passed on the way are not reported.
    EXPECT_EQ(log, "deselect item0 select item" + std::to_string(chosen) + " ");
}

/// A horizontal pager of two pages, the first holding a vertical list that hands sideways drags to it.
class NestedTest : public ScrollTest {
protected:
    NestedTest() {
        const Builder box = Square(Ui(), "pager", middle, 800);
        pager = &box.Add<ScrollView>();
        pager->vertical = false;
        // Without inertia the content stops with the finger, so its position can be read right
        // after a drag.
        pager->inertia = false;
        pager->content = box.Box("pages").Pin(Anchor::Left).Size({1600, 800}).Layout();
        // The list sits in the middle of the first page, which covers 800 of the 1600 units, so a
        // drag from the view's middle begins on the list.
        const Builder listBox = Square(Builder(pager->content->Object()), "list", {400, 400}, 600);
        list = &listBox.Add<CustomScrollView>();
        list->horizontal = false;
        list->inertia = false;
        list->parentScrollView = *pager;
        list->content = listBox.Box("rows").Pin(Anchor::Top).Size({600, 2000}).Layout();
    }

    float PagerX() const { return pager->content->AnchoredPosition().x; }
    float ListY() const { return list->content->AnchoredPosition().y; }

    ScrollView* pager;
    CustomScrollView* list;
};

TEST_F(NestedTest, ADragAcrossTheListMovesThePagerAndADragAlongItTheList) {
    // The finger goes 160 left and 32 up. The larger part decides who gets the whole drag, so the
    // list does not even take the 32.
    SlowDrag(middle, {-40, 8}, 4);
    EXPECT_LT(PagerX(), -100) << "Mostly sideways";
    EXPECT_EQ(ListY(), 0);
    EXPECT_FALSE(list->RoutesToParent()) << "The drag is over";

    const float pagerX = PagerX();
    // The same with the axes changed: 160 up and 32 sideways, of which the pager takes nothing.
    SlowDrag(middle, {8, 40}, 4);
    EXPECT_GT(ListY(), 100) << "Mostly up";
    EXPECT_EQ(PagerX(), pagerX);
}

TEST_F(NestedTest, WithoutAParentASidewaysDragMovesNothing) {
    // The list still sees the drag as a sideways one, so it neither moves itself nor has anyone to
    // pass it to.
    list->parentScrollView = nullptr;
    SlowDrag(middle, {-40, 8}, 4);
    EXPECT_EQ(PagerX(), 0);
    EXPECT_EQ(ListY(), 0);
}

class PaginationTest : public ScrollTest {
protected:
    Pagination& BuildPager() {
        // Wired before it is created, as a template would be.
        const Builder box = Square(Ui(), "pager", middle, 600);
        box.Object().SetActive(false);
        // The width is left at 0 for the pager to set: three pages of 600 make 1800.
        const Builder content = box.Box("content").Pin(Anchor::Center).Pivot(Anchor::Left).Size({0, 600});
        for (int i = 0; i < 3; ++i) {
            content.Box("page" + std::to_string(i)).Pin(Anchor::Left).Pivot(Anchor::Center).Size({600, 600});
        }
        auto& pager = box.Add<Pagination>();
        pager.contentRectLayout = content.Layout();
        pager.nextButton = Button(Ui(), "next", {980, 300});
        pager.previousButton = Button(Ui(), "previous", {100, 300});
        pager.automaticallyChangePages = true;
        pager.intervalToChangePage = 2;
        box.Object().SetActive(true);
        return pager;
    }
};

TEST_F(PaginationTest, PagesTurnByThemselvesAndAButtonRestartsTheWait) {
    Pagination& pager = BuildPager();
    RunFor(1);
    EXPECT_EQ(pager.contentRectLayout->Size().x, 1800);
    // The left edge lies 300 left of the view's middle, and page i stands at -300 - 600 x i. The
    // second page is therefore at -900.
    EXPECT_EQ(pager.contentRectLayout->AnchoredPosition().x, -300) << "The first page fills the view";
    EXPECT_FALSE(pager.previousButton->Object().IsActiveSelf());

    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        // Slightly longer than the interval of 2 s, so one page turns in each step. After the last
        // page it starts again from the first.
        RunFor(2.05);
        shown.push_back(pager.CurrentPageIndex());
    }
    EXPECT_EQ(shown, (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(pager.contentRectLayout->AnchoredPosition().x, -900) << "Settled on the second page";

    RunFor(0.5);
    Tap({980, 300});
    EXPECT_EQ(pager.CurrentPageIndex(), 2);
    EXPECT_FALSE(pager.nextButton->Object().IsActiveSelf()) << "On the last page";
    // The page last turned before the 0.5 s above, so its wait would have run out by now and
    // turned the page if the press had not restarted it.
    RunFor(1.5);
    EXPECT_EQ(pager.CurrentPageIndex(), 2) << "The press restarted the wait";
    // 2.1 s after the press, just past the new wait, so the last page gives way to the first.
    RunFor(0.6);
    EXPECT_EQ(pager.CurrentPageIndex(), 0);
}

class ProgressionTest : public ScrollTest {
protected:
    /// A view 400 tall over a column 2000 tall, its top showing, with the trophy near the bottom.
    ProgressionTest() {
        const Builder box = Square(Ui(), "progression", middle, 400);
        view = &box.Add<ScrollViewPlayerProgression>();
        view->horizontal = false;
        view->inertia = false;
        const Builder rows = box.Box("rows").Pin(Anchor::Top).Size({400, 2000});
        view->content = rows.Layout();
        top = &rows.Box("top").Pin(Anchor::Top).Size({400, 100}).Layout();
        // The trophy lies 1750 below the top of a column of 2000, far under the 400 units that
        // show at first.
        view->dummyTrophyRectLayout = rows.Box("trophy").Place(Anchor::Top, {0, -1750}).Size({100, 100}).Layout();
        // Both buttons stand outside the view, which covers 760 to 1160 in height, so tapping one
        // does not touch the scrolling area.
        view->nextGoalTopButton = Button(Ui(), "up", {540, 1250});
        view->nextGoalBottomButton = Button(Ui(), "down", {540, 670});
    }

    ScrollViewPlayerProgression* view;
    RectLayout* top;
};

TEST_F(ProgressionTest, TheNextGoalButtonEasesToTheTrophyAndGoesAway) {
    RunFrames();
    EXPECT_TRUE(view->nextGoalBottomButton->Object().IsActiveSelf()) << "The trophy lies below";
    EXPECT_FALSE(view->nextGoalTopButton->Object().IsActiveSelf());

    Tap({540, 670});
    RunFor(0.1);
    // The position is 1 at the top and 0 at the bottom, so it falls while easing towards the
    // trophy.
    const float partWay = view->VerticalNormalizedPosition();
    EXPECT_LT(partWay, 1);
    EXPECT_GT(partWay, 0.1f) << "Eased, not jumped";
    RunFor(5);
    // The view can scroll 2000 - 400 = 1600. Centring the trophy takes 1750 - 200 = 1550 of that,
    // which leaves about 0.031.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1 - 1550.0f / 1600, 0.001f) << "The trophy in the middle";
    EXPECT_FALSE(view->nextGoalBottomButton->Object().IsActiveSelf());

    // A child at the very top cannot be centred, so the target stops at the end of the range. The
    // trophy is out of sight again and its button returns.
    view->ShowChildItem(*top, true);
    RunFor(5);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4f) << "A child at the top eases to the top";
    EXPECT_TRUE(view->nextGoalBottomButton->Object().IsActiveSelf());
}

TEST_F(ProgressionTest, AFingerStopsTheEasing) {
    RunFrames();
    view->ShowTrophy(true);
    RunFor(0.05);
    // The finger comes down 0.05 s into the ease. Had the ease gone on, the two seconds afterwards
    // would have brought the view close to 0.031.
    SlowDrag(middle, {0, 20}, 3);
    RunFor(2);
    EXPECT_GT(view->VerticalNormalizedPosition(), 0.5f) << "Left where the finger took it, far from the trophy";
}

}  // namespace
}  // namespace rm
