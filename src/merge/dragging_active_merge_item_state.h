#pragma once

#include "engine/core/ref.h"

namespace rm {

class ActiveMergeItem;

/// What the backpack screen knows of the drag in progress.
struct DraggingActiveMergeItemState {
    /// None while something other than an active item is dragged.
    Ref<ActiveMergeItem> activeMergeItem;
    /// It lay in the grid when the drag began.
    bool isPlaced = false;
    /// It hovers a partner it can merge with.
    bool onMergeCondition = false;
    /// Its shape fits open cells where it is.
    bool placementValid = false;
};

}  // namespace rm
