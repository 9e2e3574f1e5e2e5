#pragma once

#include "engine/core/event.h"

namespace rm {

class CellMergeItem;
class MergeableMergeItem;

/// What the dragged item reports, one event for each moment of a drag. The items raise them; the backpack screen is
/// the one that listens. Only one item is dragged at a time.
class DragEventManager {
public:
    static inline Event<Ref<MergeableMergeItem>> OnBeginDragMergeableItem;
    static inline Event<Ref<MergeableMergeItem>> OnDragMergeableItem;
    /// Dropped without a merge.
    static inline Event<Ref<MergeableMergeItem>> OnEndDragMergeableItem;
    /// (dragged, hovered): the dragged item reached a partner that it can merge with.
    static inline Event<Ref<MergeableMergeItem>, Ref<MergeableMergeItem>> OnOverlapEnterMergeableItem;
    /// (hovered): it left that partner.
    static inline Event<Ref<MergeableMergeItem>> OnOverlapExitMergeableItem;
    /// (dragged, hovered): dropped on its partner. With no dragged item it raises the hovered item's tier.
    static inline Event<Ref<MergeableMergeItem>, Ref<MergeableMergeItem>> OnShouldMergeMergeableItems;
    static inline Event<Ref<CellMergeItem>> OnBeginDragCellMergeItem;
    static inline Event<Ref<CellMergeItem>> OnDragCellMergeItem;
    static inline Event<Ref<CellMergeItem>> OnEndDragCellMergeItem;
};

}  // namespace rm
