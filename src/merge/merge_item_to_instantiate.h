#pragma once

namespace rm {

class Template;

/// One offer for the staging row: which item to make, where along the row it starts, and how it is marked.
struct MergeItemToInstantiate {
    /// Its root carries the `MergeItem`.
    const Template* mergeItemTemplate = nullptr;
    /// The local x at which the item is made; the row then sorts it in by that x. A battle's chest piece comes
    /// first at -10, its items at 0, rolled items at 800 and ad offers last at 900.
    int position = 0;
    bool lockedByAD = false;
    bool isLucky = false;
};

}  // namespace rm
