/*
 * Plays a run through its day at two screen shapes and measures the hero, the road, the bag, the
 * log and the strips at each phase. Interface objects are measured in window pixels, where y grows
 * downwards, and figures on the road in world units, where y grows up the road; the camera
 * converts from one to the other when the two are compared. A test opens the run, steps to the
 * phase it needs, lets the view settle and then compares rectangles. The steps have to keep the
 * day's order, since the buttons they tap belong to particular phases.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/enemies/enemy_killable.h"
#include "combat/player/player.h"
#include "combat/player/player_range.h"
#include "content/fight/road_scroll.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/run_variables.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/camera/player_camera.h"
#include "merge/backpack_ui.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_item.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"
#include "run/events/stage_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run_fixture.h"

namespace rm {
namespace {

/// Where things of the run's screen lie against one another and the screen's edges, at both ends of the shapes the
/// game supports, and what the day log's account of a victory pays.
class RunLayoutTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    RunLayoutTest() : RunTest(GetParam()) {}

    /// The object's rectangle in window pixels, y growing downwards.
    Rect OnScreen(const std::string& path) const {
        // Two opposite corners are enough as long as the object is not rotated. Local y grows
        // upwards and window y downwards, so the local minimum comes out as the lower edge; the
        // componentwise min and max put the corners back in order.
        const SceneObject& object = Find(path);
        const Rect local = object.Layout().LocalRect();
        const Vec2 a = CanvasPoints::LocalToWindow(object, local.min);
        const Vec2 b = CanvasPoints::LocalToWindow(object, local.max);
        return {glm::min(a, b), glm::max(a, b)};
    }

    /// What the pictures under `object` cover on the road, in world units; only those of parts named from `prefix`
    /// on, when it is given.
    static Rect WorldArea(const SceneObject& object, std::string_view prefix = {}) {
        // The area starts inside out, so that the first picture replaces both corners: bounds from
        // 1 to 3 give min(largest, 1) = 1 and max(lowest, 3) = 3. When no picture matches it stays
        // inside out, and the ground check then fails instead of passing on nothing.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        object.Walk(Search::ActiveOnly, [&area, prefix](SceneObject& part) {
            // Returning true keeps the walk going, so parts with a matching name are still found
            // after one whose name does not match. An empty prefix matches every name.
            if (!part.name.starts_with(prefix)) return true;
            if (const Ref<SpriteRenderer> art = part.Find<SpriteRenderer>(); art && art->sprite) {
                const Rect bounds = art->WorldBounds();
                area = {glm::min(area.min, bounds.min), glm::max(area.max, bounds.max)};
            }
            return true;
        });
        return area;
    }

    // Needs an opened run, because it goes through the player's instance, and a child named
    // "figure" on the player's object.
    static const SceneObject& HeroFigure() { return *Player::instance->Object().FindChild("figure"); }

    /// Whether the road's ground fills the camera's view as it is now, however far the road has rolled: it is rolled
    /// through one whole piece of ground and back.
    static testing::AssertionResult GroundFillsTheView() {
        // The view is read once, before the rolling starts, so the camera must already stand where
        // the check is meant to hold.
        RoadScroll& road = *Scenes::FindFirst<RoadScroll>();
        const Rect view = PlayerCamera::Instance->GetCamera().ViewRect();
        const float piece = road.length / static_cast<float>(groundPieces);
        testing::AssertionResult filled = testing::AssertionSuccess();
        // The steps run from 0 to rollSteps inclusive, which tries 41 offsets: step 10 rolls a
        // quarter of a piece and step 40 a whole one. The first failure ends the loop, so its
        // message is the one returned.
        for (int step = 0; step <= rollSteps && filled; ++step) {
            const float rolled = piece * static_cast<float>(step) / rollSteps;
            road.SetBackgroundOffset({0, rolled, 0});
            const Rect ground = WorldArea(road.Object(), "ground_");
            if (ground.min.y > view.min.y || ground.max.y < view.max.y || ground.min.x > view.min.x ||
                ground.max.x < view.max.x) {
                filled = testing::AssertionFailure() << fmt::format(
                             "rolled {:.2f}, the ground spans {:.2f} to {:.2f} of a view from {:.2f} to {:.2f}", rolled,
                             ground.min.y, ground.max.y, view.min.y, view.max.y);
            }
        }
        // Reached after a failure too, since the loop ends without returning; what the test
        // measures next finds the road unrolled.
        road.SetBackgroundOffset({0, 0, 0});
        return filled;
    }

    /// The hero, as the bag is open for packing, stands in full sight between the day's strip and the bag's top.
    void ExpectHeroAboveTheBag(const char* packing) const {
        // Feet and hat are taken in world units and turned into window pixels, where the feet have
        // the larger y. The bag's top is the smaller y of its handle and frame, whichever reaches
        // higher. With that top at 1000, feet down to 1006 still pass.
        const Camera& camera = PlayerCamera::Instance->GetCamera();
        const Rect figure = WorldArea(HeroFigure());
        const float feet = camera.WorldToWindow(Vec3(figure.Center().x, figure.min.y, 0)).y;
        const float hat = camera.WorldToWindow(Vec3(figure.Center().x, figure.max.y, 0)).y;
        const float bagTop = std::min(OnScreen("backpack/handle").min.y, OnScreen("backpack/frame").min.y);
        // His soles may rest on the handle.
        EXPECT_LE(feet, bagTop + 6) << packing << ": the bag covers him";
        EXPECT_GT(hat, OnScreen("day_cycle/well").max.y) << packing << ": his hat is under the day's strip";
    }

    // The ASSERT leaves this helper and not the test that called it, so a test goes on to its own
    // checks even when the fight has not begun.
    void StartTheFight() {
        AdvanceToNextEvent();
        AdvanceToNextEvent();
        OpenTheChest();
        Tap("battle_panel/battle");
        ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; })) << "the fight never began";
    }

    // Seconds of game time given to slides and camera moves before anything is measured.
    static constexpr double settle = 1.5;
    /// The road's pieces of ground, which lie end to end and wrap round.
    static constexpr int groundPieces = 4;
    static constexpr int rollSteps = 40;
    // Serves both window pixels, for the day's strip, and world units, for the camera's height on
    // the road.
    static constexpr float edgeTolerance = 0.01f;
};

TEST_P(RunLayoutTest, TheCoinsKeepOffTheEdgeAndTheHiddenSoftCurrencyIsWhollyOffIt) {
    Open();
    RunFor(settle);
    const float width = static_cast<float>(Screen::WindowPixels().x);
    const Rect coins = OnScreen("display/run_coins");
    // Window pixels: with a window 1080 wide, the pill's right edge has to stay left of 1060.
    EXPECT_LT(coins.max.x, width - 20) << "the coin pill sits off the right edge";
    EXPECT_GT(coins.min.x, OnScreen("day_cycle/well").max.x) << "and clear of the day's strip";
    // Its outline and shadow overhang the chip's own rectangle; none of them shows.
    EXPECT_GT(OnScreen("soft_currency/counter").min.x, width + 16);
}

TEST_P(RunLayoutTest, AFightsLiftedViewIsTintedAndGroundedEdgeToEdgeWithTheDaysStripOffTheScreen) {
    Open();
    RunFor(settle);
    EXPECT_TRUE(TintCoversTheView()) << "on the day's road";
    EXPECT_TRUE(GroundFillsTheView()) << "on the day's road";
    StartTheFight();
    // The view climbs the road and closes in; the day's tint goes with it, frame by frame, with no edge in sight.
    for (int frame = 0; frame < settle / frameSeconds; ++frame) {
        // StartTheFight returns as soon as the battle is under way, so the checks begin while the
        // camera may still be moving. The loop covers the same time as RunFor(settle), but looks
        // at each frame before running the next, and the ASSERT stops at the first bad one.
        ASSERT_TRUE(TintCoversTheView()) << "in the fight's frame " << frame;
        RunFrames();
    }
    // The window's top is y = 0, so a lower edge at or below zero puts the whole strip above the
    // screen. After the fight the strip's upper edge must be back at zero or further down.
    EXPECT_LE(OnScreen("day_cycle").max.y, edgeTolerance) << "the strip lies over the fight's progress bar";
    EXPECT_TRUE(GroundFillsTheView()) << "in the fight, which looks further up the road";
    // The advance button becoming tappable is the sign that the fight is over.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    RunFor(settle);
    EXPECT_GE(OnScreen("day_cycle").min.y, -edgeTolerance);
    EXPECT_TRUE(TintCoversTheView()) << "back on the day's road";
}

TEST_P(RunLayoutTest, AZombieComesWhollyIntoSightBelowTheFightsBarBeforeTheHeroCanShootHim) {
    Open();
    StartTheFight();
    RunFor(settle);
    Ref<EnemyKillable> zombie;
    // The assignment inside the condition keeps the first zombie found, so the wait ends with the
    // reference already filled.
    ASSERT_TRUE(RunUntil([&zombie] { return bool(zombie = Scenes::FindFirst<EnemyKillable>()); }));
    const float height = WorldArea(zombie->Object()).Height();
    // His feet at the top of the hero's reach: the highest his head can be when the first shot may hit him.
    const Camera& camera = PlayerCamera::Instance->GetCamera();
    // If the reach ended at y = 5 and the zombie were 1.5 tall, his head would be at 6.5. The
    // camera must have settled into the fight's view before this, because the window position
    // depends on it.
    const float head = camera.WorldToWindow(Vec3(0, PlayerRange::Bounds().max.y + height, 0)).y;
    EXPECT_GT(head, OnScreen("battle_panel/progress").max.y) << "he would die behind the bar, out of sight";
}

TEST_P(RunLayoutTest, TheOpenBagCoversTheLogWhichIsBackOnceTheFightIsWon) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    const std::string entry = "log/viewport/content";
    const Vec2 firstEntry = OnScreen(entry).Center();
    // Probes 60 pixels below the top of the log's content, at its middle across, where a log drawn
    // over the bag would be hit first.
    const Ref<Graphic> topmost = CanvasRaycast::Topmost({firstEntry.x, OnScreen(entry).min.y + 60});
    ASSERT_TRUE(topmost);
    EXPECT_FALSE(topmost->Object().IsWithin(Find(entry))) << "the log shows round the bag";

    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    EXPECT_FALSE(Find("log_overlay").IsActiveInHierarchy());
    EXPECT_THAT(LogLines(), testing::Contains("Fought off the horde"));
}

TEST_P(RunLayoutTest, TheChestWaitsAheadOfTheHeroAndTheFenceStandsBehindHim) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); })) << "the chest never came";
    const Rect hero = WorldArea(HeroFigure());
    const SceneObject& battle = Events().CurrentEventSystem()->Object();
    // Further up the road is a larger y, so the chest's lower edge is held against the top of the
    // figure, with 0.1 of overlap allowed.
    EXPECT_GT(WorldArea(*battle.FindChild("chest")).min.y, hero.max.y - 0.1f) << "the chest stands behind his head";
    const SceneObject& fence = *battle.FindChild("barricade/fence");
    EXPECT_GT(WorldArea(fence).min.y, hero.min.y) << "the fence is ahead of his feet";
    // The smaller sorting key is drawn first and so lies behind. The hero is compared by his
    // sorting group, which places his parts as one.
    EXPECT_LT(fence.Get<SpriteRenderer>().Key(), HeroFigure().Get<SortingGroup>().Key()) << "he stands in front of it";
}

TEST_P(RunLayoutTest, TheHeroStandsWhollyInSightAboveTheOpenBagAndTheDaysViewComesBackAfter) {
    const auto heroAboveTheBag = [this](const char* packing) {
        RunFor(settle);
        ExpectHeroAboveTheBag(packing);
    };
    const auto backOnTheDaysRoad = [](const char* after) {
        EXPECT_NEAR(PlayerCamera::Instance->Object().Position().y, 0, edgeTolerance) << after;
    };
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    heroAboveTheBag("before the fight");
    FightToTheEnd();
    RunFor(settle);
    backOnTheDaysRoad("after the fight");
    AdvanceToNextEvent();
    OpenTheCrate();
    heroAboveTheBag("with the crate's find");
    Tap("scavenge_panel/confirm");
    // No settling time follows here, unlike after the fight: the camera has to be home already
    // when the advance button can be tapped.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    backOnTheDaysRoad("after the crate");
}

TEST_P(RunLayoutTest, TheHeroStandsWhollyInSightAboveABagOfFiveRowsWhoseCellsStayBigEnoughToDrag) {
    Open();
    // Every locked cell opened, as chest pieces would: the bag shows all its rows.
    MergeSystemRuntime::instance->RuntimeGrid().UnlockCells(MergeGridSO::defaultWidth * MergeGridSO::defaultHeight);
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    RunFor(settle);
    const Rect cell = OnScreen("backpack/grid/cells/cell_3_2");
    // Makes sure the unlocking took effect first; with fewer rows showing, the checks on the hero
    // below would prove nothing about a full bag.
    ASSERT_GT(OnScreen("backpack/frame").Height(), 5 * cell.Height()) << "the bag shows all five rows";
    ExpectHeroAboveTheBag("five rows");
    // Window pixels per canvas unit. Dividing by it frees the limit of 100 from the window's
    // resolution: at 2 pixels a unit, a cell of 220 pixels counts as 110.
    const float canvasUnit = static_cast<float>(Screen::WindowPixels().x) / Screen::canvasWidth;
    EXPECT_GE(cell.Width() / canvasUnit, 100) << "a cell too small to drag to";
    EXPECT_LT(OnScreen("backpack/frame").max.y, OnScreen("staging_strip/well").min.y) << "the bag lies over the row";
}

TEST_P(RunLayoutTest, TheHeroStaysInSightWhileAPiecesDragOpensTheBagOutAndAfter) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    // A piece to open a cell with, as a chest may give.
    MergeItem& piece =
        BackpackUI::Instance->InstantiateToStagingArea({.mergeItemTemplate = &CellPieceTemplate("cell_single")});
    RunFor(settle);
    const SceneObject& hotSpot = piece.mergePivot->Object();
    // The grip is the centre of the piece's merge pivot, so the press lands on the part that takes
    // the drag.
    const Vec2 grip = CanvasPoints::LocalToWindow(hotSpot, hotSpot.Layout().LocalRect().Center());
    const Vec2 overTheBag = OnScreen("backpack/frame").Center();
    Pointer::Down(1, grip);
    RunFrames();
    // The pointer travels in quarters with a frame after each, so the drag is seen as a movement
    // and not as one jump from the row to the bag.
    for (const float way : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Pointer::Move(1, grip + (overTheBag - grip) * way);
        RunFrames();
    }
    RunFor(settle);
    const float rowHeight = OnScreen("backpack/grid/cells/cell_3_2").Height();
    ASSERT_GT(OnScreen("backpack/frame").Height(), 5 * rowHeight) << "the drag opens out all five rows";
    ExpectHeroAboveTheBag("while the drag holds the bag open");
    // The piece is carried back to where it was gripped before the finger lifts, so it is let go
    // over the row and not over the bag. The frame in between lets the move be handled before the
    // release.
    Pointer::Move(1, grip);
    RunFrames();
    Pointer::Up(1, grip);
    RunFor(settle);
    // Compared with the row height measured while the bag was open, so five rows mean the same
    // size in both checks.
    EXPECT_LT(OnScreen("backpack/frame").Height(), 5 * rowHeight) << "the bag keeps its rows once the piece is back";
    ExpectHeroAboveTheBag("once the piece is back in the row");
}

TEST_P(RunLayoutTest, TheNightsTentIsPitchedRoundTheHero) {
    Open();
    for (int event = 0; event < 2; ++event) AdvanceToNextEvent();
    OpenTheChest();
    FightToTheEnd();
    AdvanceToNextEvent();
    OpenTheCrate();
    Tap("scavenge_panel/confirm");
    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); }));
    Tap("choices/right_chip");
    RunFor(settle);
    const Rect hero = WorldArea(HeroFigure());
    const Rect tent = WorldArea(*Events().CurrentEventSystem()->Object().FindChild("tent"));
    // Both are in world units: a hero 1 unit wide needs a tent wider than 1.5.
    EXPECT_GT(tent.Width(), hero.Width() * 1.5f);
    EXPECT_GT(tent.max.y, hero.max.y) << "its peak stands over his head";
}

TEST_P(RunLayoutTest, TheStartBannerShowsTheStagesStepsAsTheWorldTabDoes) {
    Open();
    Picture("run_set_off");
    EXPECT_EQ(Find("stage_info/progress/chapter").Get<Text>().Content(), "Chapter 1");
    EXPECT_EQ(Find("stage_info/progress/days_survived").Get<Text>().Content(), "Longest survived: 0/2 days");
    EXPECT_TRUE(Find("stage_info/progress/days/day_2").IsActiveInHierarchy());
    // The third day's marker exists but is switched off, so Find has to return inactive objects as
    // well.
    EXPECT_FALSE(Find("stage_info/progress/days/day_3").IsActiveInHierarchy()) << "the stage has two days";
    EXPECT_LT(OnScreen("stage_info/progress").max.y, OnScreen("stage_intro").min.y) << "above the day's banner";
}

TEST_P(RunLayoutTest, TheVictorysCoinsAreTheSoftCurrencyTheLogShowsAndItsCounterCounts) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    // Read after the chest is opened and before the fight, so the difference taken later leaves
    // out what was there already.
    const int softBefore = RunValues().softCurrency.Value();
    FightToTheEnd();

    const SceneObject* chip = nullptr;
    // The walk does not stop at a match, so the last active chip in walk order is the one kept. A
    // fight that paid 24 must show "+24" on it.
    Find("log_tab/log").Walk(Search::ActiveOnly, [&chip](SceneObject& object) {
        if (object.Path().ends_with("chips/chip_0")) chip = &object;
        return true;
    });
    ASSERT_NE(chip, nullptr) << "the victory logged no reward";
    const int paid = RunValues().softCurrency.Value() - softBefore;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(chip->FindChild("text")->Get<Text>().Content(), "+" + std::to_string(paid));
    EXPECT_EQ(chip->FindChild("icon")->Get<Image>().sprite, Find("soft_currency/counter/icon").Get<Image>().sprite)
        << "the log pictures the run's coins, which the victory does not pay";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunLayoutTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
