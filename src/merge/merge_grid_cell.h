#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace rm {

class MergeItem;

/// One square of the backpack. A locked cell holds no item; an open one holds at most one, which may cover other
/// cells too.
struct MergeGridCell {
    /// The cell's unlock rank: opening cells by a rank of q opens the locked cells of rank 1 to q. Rank 0 opens only
    /// by a cell piece.
    int number = 0;
    /// (column from the left, row from the top)
    Vec2Int position{0};
    Ref<MergeItem> currentItem;
    bool isLocked = false;

    bool IsEmpty() const { return !currentItem; }
    /// For logs: "Position: (2, 3) | Empty | Not Locked".
    std::string ToString() const;
};

}  // namespace rm
