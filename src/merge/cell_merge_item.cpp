/*
 * Each handler runs the MergeItem behaviour first and raises its event second, so listeners find
 * the piece already moved and its raycast blocking already switched.
 */
#include "merge/cell_merge_item.h"

#include "merge/drag_event_manager.h"

namespace rm {

void CellMergeItem::OnBeginDrag(const PointerEvent& event) {
    MergeItem::OnBeginDrag(event);
    DragEventManager::OnBeginDragCellMergeItem.Raise(this);
}

void CellMergeItem::OnDrag(const PointerEvent& event) {
    MergeItem::OnDrag(event);
    DragEventManager::OnDragCellMergeItem.Raise(this);
}

void CellMergeItem::OnEndDrag(const PointerEvent& event) {
    MergeItem::OnEndDrag(event);
    DragEventManager::OnEndDragCellMergeItem.Raise(this);
}

}  // namespace rm
