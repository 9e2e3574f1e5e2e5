#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "merge/merge_grid_cell.h"

namespace rm {

class CellMergeItem;
class MergeItem;

/// The backpack's grid: a template authored once, and each run's live copy of it. An item placed at p covers the
/// cells p - o for each of its shape offsets o. Placing over other items displaces them; locked or missing cells
/// refuse a placement. Cells open by rank or under a cell piece, and never lock again. Nothing here is saved: the
/// live grid lasts one run.
class MergeGridSO final : public DataAsset {
public:
    using PlacedItems = std::vector<Ref<MergeItem>>;
    using ConflictCallback = std::function<void(MergeItem&)>;

    /// Every new grid assumes this many open cells, whatever its cells say; only opening cells raises the count.
    static constexpr int freshGridOpenCells = 9;
    static constexpr int defaultWidth = 7;
    static constexpr int defaultHeight = 5;

    using DataAsset::DataAsset;

    int width = defaultWidth;
    int height = defaultHeight;
    /// `width` x `height` cells, row by row: (x, y) is element x + `width` x y.
    std::vector<MergeGridCell> cells;

    /// After every placement and removal, with the placed items.
    Event<const PlacedItems&> onPlacedItemsModified;

    /// A fresh grid with this one's size and cells: no items, and the counts of a new grid.
    std::unique_ptr<MergeGridSO> Copy() const;
    /// Every cell locked, numbered by its index: the starting point for authoring a template.
    void ResetCells();

    std::vector<MergeGridCell>& GetCells() { return cells; }
    const PlacedItems& GetPlacedItems() const { return placedItems; }
    int CellsUnlocked() const { return cellsUnlocked; }
    int ThreePiecesCellsPlaced() const { return threePiecesCellsPlaced; }

    /// None outside the grid.
    MergeGridCell* GetCell(Vec2Int pos);
    const MergeGridCell* GetCell(Vec2Int pos) const;
    bool IsItemPlaced(const MergeItem& item) const;

    /// Opens the locked cells whose rank is from 1 to `quantity`.
    void UnlockCells(int quantity);

    /// Puts the item at `gridPos`, first removing every other item on the cells it covers and telling
    /// `onConflictItemRemoved` of each. False, with nothing changed, when a covered cell is missing or locked. The
    /// item's old cells stay taken: remove a placed item before moving it.
    bool PlaceItem(Vec2Int gridPos, MergeItem& item, const ConflictCallback& onConflictItemRemoved = {});
    void RemoveItem(MergeItem& item);

    /// Whether every cell the piece would cover exists, is locked and is empty.
    bool CanPlaceCellItem(Vec2Int gridPos, const CellMergeItem& item) const;
    /// Opens the cells under the piece. The piece becomes part of the backpack: it covers no cell afterwards.
    bool PlaceCellItem(Vec2Int gridPos, const CellMergeItem& item);

private:
    static constexpr int threePieceCellCount = 3;

    void Open(MergeGridCell& cell);
    void NotifyPlacedItemsModified() const;

    PlacedItems placedItems;
    PlacedItems conflictingItemsOnPlace;
    int cellsUnlocked = freshGridOpenCells;
    int threePiecesCellsPlaced = 0;
};

}  // namespace rm
