/*
 * Formats a cell's position, occupancy and lock state as one line of text.
 */
#include "merge/merge_grid_cell.h"

#include <fmt/format.h>

namespace rm {

std::string MergeGridCell::ToString() const {
    return fmt::format("Position: ({}, {}) | {} | {}", position.x, position.y, IsEmpty() ? "Empty" : "Not Empty",
                       isLocked ? "Locked" : "Not Locked");
}

}  // namespace rm
