/*
 * Shows one grid cell by its index, reading the state through Cell on each call instead of keeping
 * a copy. Initialize has to come before Refresh and the state getters, since Cell throws
 * std::logic_error while the view is unbound. A change in the grid appears on screen only after
 * the next Refresh.
 */
#include "merge/merge_grid_cell_ui.h"

#include <stdexcept>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "merge/merge_grid_so.h"

namespace rm {

void MergeGridCellUI::Initialize(MergeGridSO& newGrid, int newIndex) {
    grid = newGrid;
    index = newIndex;
    ValidState = true;
    Refresh();
}

void MergeGridCellUI::Refresh() {
    const bool locked = IsLocked();
    if (frameImage) frameImage->sprite = locked ? lockedSprite : unlockedSprite;
    if (canvasGroup) canvasGroup->alpha = locked ? 0 : 1;
}

void MergeGridCellUI::SetAlpha(float alpha) {
    if (canvasGroup && IsLocked()) canvasGroup->alpha = alpha;
}

void MergeGridCellUI::Highlight(Color color) {
    if (frameImage) frameImage->color = color;
}

void MergeGridCellUI::ResetHighlight() {
    Highlight(restColor);
}

bool MergeGridCellUI::IsBound() const {
    // The index is tested against the present cell count, so a grid whose cells were cleared
    // counts as unbound too.
    return grid && index >= 0 && index < static_cast<int>(grid->cells.size());
}

Vec2Int MergeGridCellUI::Position() const {
    return Cell().position;
}

bool MergeGridCellUI::IsEmpty() const {
    return Cell().IsEmpty();
}

Ref<MergeItem> MergeGridCellUI::CurrentItem() const {
    return Cell().currentItem;
}

bool MergeGridCellUI::IsLocked() const {
    return Cell().isLocked;
}

const MergeGridCell& MergeGridCellUI::Cell() const {
    if (!IsBound()) throw std::logic_error("MergeGridCellUI: the view is bound to no cell of the grid");
    return grid->cells[static_cast<std::size_t>(index)];
}

}  // namespace rm
