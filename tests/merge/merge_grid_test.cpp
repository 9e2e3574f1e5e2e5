/*
 * Checks the rules of the merge grid: which cells an item covers, what a placement displaces, how
 * cells are opened by rank or by piece, and what a run copies from its template. Most tests start
 * from the fixture's 7 x 5 grid, act through the grid's methods and compare cells, counters and
 * notifications. The last ones cover the run's ad limit and its id, which live in static state
 * shared between tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "merge/active_merge_item.h"
#include "merge/cell_merge_item.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_runtime.h"
#include "run/run_session_manager.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Cells = std::vector<Vec2Int>;

/// A 7 x 5 template with the middle 3 x 3 open and the rest ranked by distance from it; the corners rank 0.
class MergeGridTest : public EngineTest {
protected:
    MergeGridTest() {
        grid.ResetCells();
        for (MergeGridCell& cell : grid.cells) {
            const Vec2Int p = cell.position;
            const bool open = p.x >= 2 && p.x <= 4 && p.y >= 1 && p.y <= 3;
            const bool corner = (p.x == 0 || p.x == 6) && (p.y == 0 || p.y == 4);
            cell.isLocked = !open;
            // The rank is the number of steps from the centre (3, 2): (1, 2) gets 2 and (2, 0)
            // gets 1 + 2 = 3. Corners would get 5 but are set to 0, which keeps them out of
            // unlocking by rank.
            cell.number = open || corner ? 0 : std::abs(p.x - 3) + std::abs(p.y - 2);
        }
    }

    ActiveMergeItem& Item(const std::string& name, Cells offsets = {{0, 0}}) {
        ActiveMergeItem& item = SceneObject::Create(name).Add<ActiveMergeItem>();
        item.SetShapeOffsets(std::move(offsets));
        return item;
    }

    CellMergeItem& Piece(Cells offsets) {
        CellMergeItem& piece = SceneObject::Create("piece").Add<CellMergeItem>();
        piece.SetShapeOffsets(std::move(offsets));
        return piece;
    }

    // The cell is dereferenced unchecked, so `p` must lie on the grid. An empty cell reads as an
    // empty name.
    std::string At(Vec2Int p) const {
        const MergeGridCell& cell = *grid.GetCell(p);
        return cell.IsEmpty() ? "" : cell.currentItem->Object().name;
    }

    int LockedCount() const {
        return static_cast<int>(std::ranges::count_if(grid.cells, [](const MergeGridCell& c) { return c.isLocked; }));
    }

    MergeGridSO grid{"backpack"};
};

TEST_F(MergeGridTest, AnItemCoversItsPositionMinusEachOffset) {
    // With offsets (0, 0) and (1, 0) at (3, 2), the second cell is (3 - 1, 2) = (2, 2), so the
    // item extends to the left of its position.
    ActiveMergeItem& wide = Item("wide", {{0, 0}, {1, 0}});
    ASSERT_TRUE(grid.PlaceItem({3, 2}, wide));
    EXPECT_EQ(At({3, 2}), "wide");
    EXPECT_EQ(At({2, 2}), "wide");
    EXPECT_EQ(At({4, 2}), "");
    EXPECT_EQ(wide.PlacedGridPosition, Vec2Int(3, 2));
    EXPECT_TRUE(grid.IsItemPlaced(wide));
}

TEST_F(MergeGridTest, PlacementOverMissingOrLockedCellsChangesNothing) {
    struct Case {
        const char* what;
        Vec2Int position;
        Cells offsets;
    };
    // Subtracting offsets gives the cells that fail: (-1, 2) in the first case and (3, -1) in the
    // last. In the third, (4, 2) comes first and holds the resident, then (5, 2) is locked. That
    // order shows that all cells are checked before anything is displaced.
    const std::vector<Case> cases{
        {"off the left edge", {0, 2}, {{0, 0}, {1, 0}}},
        {"below the grid", {3, 5}, {{0, 0}}},
        {"a locked cell after an occupied one", {5, 2}, {{1, 0}, {0, 0}}},
        {"above the top", {3, 0}, {{0, 0}, {0, 1}}},
    };
    ActiveMergeItem& resident = Item("resident");
    ASSERT_TRUE(grid.PlaceItem({4, 2}, resident));
    for (const Case& test : cases) {
        ActiveMergeItem& item = Item(test.what, test.offsets);
        int removed = 0;
        EXPECT_FALSE(grid.PlaceItem(test.position, item, [&](MergeItem&) { ++removed; })) << test.what;
        EXPECT_EQ(removed, 0) << test.what;
        EXPECT_FALSE(item.PlacedGridPosition) << test.what;
        EXPECT_EQ(At({4, 2}), "resident") << test.what;
        EXPECT_EQ(grid.GetPlacedItems().size(), 1u) << test.what;
    }
}

TEST_F(MergeGridTest, PlacingOverTwoItemsDisplacesBothAndFreesTheirOtherCells) {
    ActiveMergeItem& left = Item("left", {{0, 0}, {0, -1}});  // (2, 1) and (2, 2)
    ActiveMergeItem& right = Item("right", {{0, 0}, {0, -1}});
    ASSERT_TRUE(grid.PlaceItem({2, 1}, left));
    ASSERT_TRUE(grid.PlaceItem({3, 1}, right));
    std::vector<std::string> removed;
    std::vector<std::size_t> notified;
    // Listening starts only after both placements, so the log holds just what placing the bar
    // causes.
    grid.onPlacedItemsModified.Add(this,
                                   [&](const MergeGridSO::PlacedItems& items) { notified.push_back(items.size()); });

    ActiveMergeItem& bar = Item("bar", {{0, 0}, {1, 0}});  // (3, 2) and (2, 2)
    ASSERT_TRUE(grid.PlaceItem({3, 2}, bar, [&](MergeItem& item) { removed.push_back(item.Object().name); }));

    // Items are displaced in the order the bar's offsets reach them: (3, 2) belongs to "right",
    // then (2, 2) to "left".
    EXPECT_THAT(removed, testing::ElementsAre("right", "left"));
    EXPECT_EQ(At({2, 1}), "");
    EXPECT_EQ(At({3, 1}), "");
    EXPECT_EQ(At({2, 2}), "bar");
    EXPECT_FALSE(left.PlacedGridPosition);
    // Each removal notifies by itself, leaving 1 and then 0 items, and the bar's own placement
    // brings the list back to 1.
    EXPECT_THAT(notified, testing::ElementsAre(1u, 0u, 1u));
    EXPECT_EQ(grid.GetPlacedItems(), MergeGridSO::PlacedItems{Ref<MergeItem>(bar)});
}

TEST_F(MergeGridTest, PlacingAgainOverItsOwnCellsIsNoConflict) {
    ActiveMergeItem& wide = Item("wide", {{0, 0}, {1, 0}});
    ASSERT_TRUE(grid.PlaceItem({3, 2}, wide));
    int removed = 0;
    // The old cells are (3, 2) and (2, 2), the new ones (4, 2) and (3, 2). The shared cell holds
    // the item itself, so the callback must not run and the item must be listed only once.
    ASSERT_TRUE(grid.PlaceItem({4, 2}, wide, [&](MergeItem&) { ++removed; }));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(grid.GetPlacedItems().size(), 1u);
    EXPECT_EQ(wide.PlacedGridPosition, Vec2Int(4, 2));
}

TEST_F(MergeGridTest, RemovingEmptiesTheCellsOnceAndIgnoresItemsNotPlaced) {
    ActiveMergeItem& wide = Item("wide", {{0, 0}, {1, 0}});
    ActiveMergeItem& loose = Item("loose");
    ASSERT_TRUE(grid.PlaceItem({3, 2}, wide));
    int notified = 0;
    grid.onPlacedItemsModified.Add(this, [&] { ++notified; });
    grid.RemoveItem(loose);
    EXPECT_EQ(notified, 0);
    grid.RemoveItem(wide);
    // The second removal finds the item no longer placed and must not notify again.
    grid.RemoveItem(wide);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(At({3, 2}), "");
    EXPECT_EQ(At({2, 2}), "");
    EXPECT_FALSE(wide.PlacedGridPosition);
}

TEST_F(MergeGridTest, UnlockingByRankOpensEachLockedCellOnceAndNeverRankZero) {
    struct Case {
        int quantity;
        int cellsUnlocked;
    };
    // No locked cell has rank 1, ranks 2 and 3 hold 4 and 10 cells, and the four corners never open by rank.
    const std::vector<Case> steps{{0, 9}, {-3, 9}, {1, 9}, {2, 13}, {2, 13}, {3, 23}, {100, 31}};
    // The steps build on each other on one grid. A call opens the locked cells ranked from 1 up to
    // the quantity, so repeating 2 adds nothing, and 100 adds the 8 cells of rank 4: 23 + 8 = 31.
    for (const Case& step : steps) {
        grid.UnlockCells(step.quantity);
        EXPECT_EQ(grid.CellsUnlocked(), step.cellsUnlocked) << "after UnlockCells(" << step.quantity << ")";
    }
    EXPECT_EQ(LockedCount(), 4);
    EXPECT_TRUE(grid.GetCell({0, 0})->isLocked);
}

TEST_F(MergeGridTest, CellPiecesOpenLockedEmptyCellsOnly) {
    CellMergeItem& three = Piece({{0, 0}, {1, 0}, {2, 0}});
    CellMergeItem& two = Piece({{0, 0}, {0, 1}});
    EXPECT_FALSE(grid.CanPlaceCellItem({1, 0}, three)) << "off the left edge";
    // The piece would cover (2, 1), which is open, and (2, 0), which is locked. One open cell is
    // enough to refuse it.
    EXPECT_FALSE(grid.CanPlaceCellItem({2, 1}, two)) << "over an open cell";
    EXPECT_FALSE(grid.PlaceCellItem({3, 1}, two));

    // Covers (6, 0), (5, 0) and (4, 0), so a piece can open a corner although unlocking by rank
    // cannot. The count goes from 9 to 12.
    ASSERT_TRUE(grid.PlaceCellItem({6, 0}, three));
    EXPECT_EQ(grid.CellsUnlocked(), 12);
    EXPECT_EQ(grid.ThreePiecesCellsPlaced(), 1);
    EXPECT_FALSE(grid.GetCell({4, 0})->isLocked);
    EXPECT_FALSE(grid.CanPlaceCellItem({6, 0}, three)) << "over the cells it opened";

    ASSERT_TRUE(grid.PlaceCellItem({1, 1}, two));
    EXPECT_EQ(grid.CellsUnlocked(), 14);
    EXPECT_EQ(grid.ThreePiecesCellsPlaced(), 1);
    // A piece is used up by opening its cells: it does not become a placed item and leaves the
    // cells empty for one.
    EXPECT_TRUE(grid.GetPlacedItems().empty());
    EXPECT_TRUE(grid.GetCell({1, 1})->IsEmpty());
}

TEST_F(MergeGridTest, ARunStartsFromAFreshCopyOfItsStagesGrid) {
    // The template's own state must not leak into the run: a stale count, or an item left from editing.
    grid.UnlockCells(100);
    grid.PlaceItem({3, 2}, Item("stale"));
    auto settings = MergeSystemSettingsSO("stage");
    settings.grid = grid;

    MergeSystemRuntime& first = MergeSystemRuntime::Start(settings);
    MergeGridSO& runGrid = first.RuntimeGrid();
    EXPECT_EQ(MergeSystemRuntime::instance, Ref(first));
    EXPECT_NE(&runGrid, &grid);
    EXPECT_EQ(runGrid.CellsUnlocked(), MergeGridSO::freshGridOpenCells);
    EXPECT_EQ(runGrid.ThreePiecesCellsPlaced(), 0);
    EXPECT_TRUE(runGrid.GetPlacedItems().empty());
    EXPECT_TRUE(runGrid.GetCell({3, 2})->IsEmpty());
    EXPECT_EQ(runGrid.cells.size(), grid.cells.size());
    // The copy keeps the template's locks: (1, 2) has rank 2 and was opened by the call above.
    // Only the counters and the items start afresh.
    EXPECT_FALSE(runGrid.GetCell({1, 2})->isLocked);

    MergeSystemRuntime& second = MergeSystemRuntime::Start(settings);
    // Starting again replaces the current instance, so code that goes through it sees the newest
    // run.
    EXPECT_EQ(MergeSystemRuntime::instance, Ref(second));
    EXPECT_EQ(second.itemBubbleAdsWatched, 0);
}

TEST_F(MergeGridTest, ItemBubbleAdsNeedAnAdRunAndRoomUnderTheLimit) {
    auto settings = MergeSystemSettingsSO("stage");
    settings.grid = grid;
    settings.maxItemBubbleAds = 2;
    MergeSystemRuntime& run = MergeSystemRuntime::Start(settings);
    struct Case {
        bool canShowAds;
        int watched;
        bool expected;
    };
    // The limit is 2, so watching is allowed after 0 or 1 ads and refused at 2. Without ads in the
    // run it is refused even at 0.
    for (const Case test : {Case{true, 0, true}, Case{true, 1, true}, Case{true, 2, false}, Case{false, 0, false}}) {
        RunSessionManager::CanShowAds = test.canShowAds;
        run.itemBubbleAdsWatched = test.watched;
        EXPECT_EQ(run.CanWatchItemBubbleAd(), test.expected) << test.canShowAds << " " << test.watched;
    }
    // The flag is static and outlives this test, so it is put back for the tests that follow.
    RunSessionManager::CanShowAds = false;
}

TEST(MergeGridCellTest, WritesItsStateForLogs) {
    const MergeGridCell cell{.number = 4, .position = {2, 3}, .isLocked = true};
    EXPECT_EQ(cell.ToString(), "Position: (2, 3) | Empty | Locked");
}

TEST(RunSessionManagerTest, EachRunGetsAFreshIdAndItsAdsFlag) {
    RunSessionManager::Start(true);
    const std::string first = RunSessionManager::CurrentRunId;
    EXPECT_TRUE(RunSessionManager::CanShowAds);
    // MatchesRegex has to match the whole string, so extra characters at either end fail as well.
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    RunSessionManager::Start(false);
    EXPECT_NE(RunSessionManager::CurrentRunId, first);
    EXPECT_FALSE(RunSessionManager::CanShowAds);
}

}  // namespace
}  // namespace rm
