/*
 * Holds the backpack's cells and the list of items lying on them, and keeps the two in step.
 * PlaceItem checks the whole shape before it changes a cell, then displaces conflicting items
 * through RemoveItem and takes the cells. Cell pieces go through PlaceCellItem instead, which
 * opens locked cells and stores no item. All opening runs through Open, so cellsUnlocked rises
 * once per cell.
 */
#include "merge/merge_grid_so.h"

#include <algorithm>

#include "merge/cell_merge_item.h"
#include "merge/merge_item.h"

namespace rm {

std::unique_ptr<MergeGridSO> MergeGridSO::Copy() const {
    auto copy = std::make_unique<MergeGridSO>(name);
    copy->width = width;
    copy->height = height;
    copy->cells = cells;
    // A template holds no items, but its cells are copied as they stand.
    for (MergeGridCell& cell : copy->cells) cell.currentItem = nullptr;
    return copy;
}

void MergeGridSO::ResetCells() {
    cells.assign(static_cast<std::size_t>(width * height), {});
    for (int i = 0; i < width * height; ++i) {
        MergeGridCell& cell = cells[static_cast<std::size_t>(i)];
        cell.number = i;
        // At width 7, index 16 is column 2, row 2.
        cell.position = {i % width, i / width};
        cell.isLocked = true;
    }
}

MergeGridCell* MergeGridSO::GetCell(Vec2Int pos) {
    return const_cast<MergeGridCell*>(std::as_const(*this).GetCell(pos));
}

const MergeGridCell* MergeGridSO::GetCell(Vec2Int pos) const {
    if (pos.x < 0 || pos.y < 0 || pos.x >= width || pos.y >= height) return nullptr;
    const auto index = static_cast<std::size_t>(pos.x + width * pos.y);
    // The second test covers a cell list shorter than width x height, as before the cells are
    // filled.
    return index < cells.size() ? &cells[index] : nullptr;
}

bool MergeGridSO::IsItemPlaced(const MergeItem& item) const {
    return std::ranges::any_of(placedItems,
                               [&](const Ref<MergeItem>& placed) { return placed.Lifetime() == item.Lifetime(); });
}

void MergeGridSO::UnlockCells(int quantity) {
    if (quantity <= 0) return;
    for (MergeGridCell& cell : cells) {
        // Rank 0 is left out here, so those cells stay locked at any quantity.
        if (cell.isLocked && cell.number > 0 && cell.number <= quantity) Open(cell);
    }
}

bool MergeGridSO::PlaceItem(Vec2Int gridPos, MergeItem& item, const ConflictCallback& onConflictItemRemoved) {
    conflictingItemsOnPlace.clear();
    std::vector<MergeGridCell*> covered;
    for (const Vec2Int offset : item.shapeOffsets) {
        // At (3, 2), offsets (0, 0) and (1, 0) cover (3, 2) and (2, 2): offsets are subtracted.
        MergeGridCell* cell = GetCell(gridPos - offset);
        if (!cell || cell->isLocked) return false;
        covered.push_back(cell);
        // An item under several covered cells is listed once, so its callback runs once. The
        // item's own cells are no conflict.
        if (!cell->IsEmpty() && cell->currentItem != Ref<MergeItem>(item) &&
            std::ranges::find(conflictingItemsOnPlace, cell->currentItem) == conflictingItemsOnPlace.end()) {
            conflictingItemsOnPlace.push_back(cell->currentItem);
        }
    }
    // A callback may change the grid, so it walks a copy.
    const PlacedItems conflicts = conflictingItemsOnPlace;
    for (const Ref<MergeItem>& conflict : conflicts) {
        // Removal comes before the callback, which therefore sees the item with no grid position.
        RemoveItem(*conflict);
        if (onConflictItemRemoved) onConflictItemRemoved(*conflict);
    }
    for (MergeGridCell* cell : covered) cell->currentItem = item;
    item.PlacedGridPosition = gridPos;
    if (!IsItemPlaced(item)) placedItems.emplace_back(item);
    // Each removal has raised the event already: displacing two placed items gives three notices,
    // and the new item is in the list only for the last.
    NotifyPlacedItemsModified();
    return true;
}

void MergeGridSO::RemoveItem(MergeItem& item) {
    if (!IsItemPlaced(item)) return;
    const Ref<MergeItem> removed(item);
    // The search goes by item and not by shape, so it also frees cells left over from an earlier
    // position.
    for (MergeGridCell& cell : cells) {
        if (cell.currentItem == removed) cell.currentItem = nullptr;
    }
    item.PlacedGridPosition.reset();
    std::erase(placedItems, removed);
    NotifyPlacedItemsModified();
}

bool MergeGridSO::CanPlaceCellItem(Vec2Int gridPos, const CellMergeItem& item) const {
    // A piece with no offsets passes, as there is no cell to refuse it.
    return std::ranges::all_of(item.shapeOffsets, [&](Vec2Int offset) {
        const MergeGridCell* cell = GetCell(gridPos - offset);
        return cell && cell->isLocked && cell->IsEmpty();
    });
}

bool MergeGridSO::PlaceCellItem(Vec2Int gridPos, const CellMergeItem& item) {
    if (!CanPlaceCellItem(gridPos, item)) return false;
    for (const Vec2Int offset : item.shapeOffsets) Open(*GetCell(gridPos - offset));
    if (item.shapeOffsets.size() == threePieceCellCount) ++threePiecesCellsPlaced;
    return true;
}

void MergeGridSO::Open(MergeGridCell& cell) {
    // The test keeps the count right if a shape lists the same offset twice.
    if (!cell.isLocked) return;
    cell.isLocked = false;
    ++cellsUnlocked;
}

void MergeGridSO::NotifyPlacedItemsModified() const {
    onPlacedItemsModified.Raise(placedItems);
}

}  // namespace rm
