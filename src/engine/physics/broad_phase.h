#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/world_shape.h"

namespace rm {

/// Finds which of many boxes touch, at a cost that grows with their number rather than with its square. Each box goes
/// into the cells of a uniform grid that it covers, sized to the boxes of the moment, and only boxes that share a cell
/// are compared. A box that would cover too many cells is compared with every other instead.
class BroadPhase {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    /// Fills `pairs` with the indices, lower first, of every two boxes that touch, each pair once, in no set order.
    /// A box with a coordinate that is not finite touches nothing.
    void FindPairs(std::span<const Bounds> boxes, std::vector<Pair>& pairs);

private:
    struct Entry {
        std::uint64_t cell;
        std::uint64_t lowest;  // The cell of the box's lowest corner.
        std::uint32_t box;
        Bounds bounds;  // A copy, so that comparing the boxes of one cell reads memory in order.
    };

    void Sort();
    void PairWithinBuckets(std::vector<Pair>& pairs) const;
    void PairLargeBoxes(std::span<const Bounds> boxes, std::vector<Pair>& pairs) const;
    glm::i64vec3 CellOf(Vec3 point) const;

    float cellSize = 1;
    std::vector<Entry> entries;
    std::vector<Entry> sorted;
    std::vector<std::uint32_t> bucketEnds;
    std::vector<std::uint32_t> large;
    std::vector<bool> isLarge;
};

}  // namespace rm
