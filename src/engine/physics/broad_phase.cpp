#include "engine/physics/broad_phase.h"

#include <algorithm>
#include <bit>

namespace rm {
namespace {

// Beyond this many cells a box costs more in the grid than it would compared with everything.
constexpr std::int64_t mostCellsPerBox = 64;
// Cells are packed 21 bits to an axis; the few boxes that lie further out share the outermost cells.
constexpr std::int64_t cellReach = (std::int64_t{1} << 20) - 1;
constexpr float smallestCell = 1e-3f;
// Cells twice the size of a typical box put most boxes in one to eight of them.
constexpr double cellsPerBox = 2;

std::uint64_t Pack(glm::i64vec3 cell) {
    const auto axis = [](std::int64_t index) { return static_cast<std::uint64_t>(index + cellReach + 1); };
    return axis(cell.x) << 42 | axis(cell.y) << 21 | axis(cell.z);
}

/// The cell that holds the lowest corner of the overlap of two boxes, from the cells of their own lowest corners:
/// cells grow with coordinates on every axis, so the greater of the two on each is the one.
std::uint64_t OverlapCorner(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t axis = (std::uint64_t{1} << 21) - 1;
    std::uint64_t corner = 0;
    for (const int shift : {0, 21, 42}) corner |= std::max(a >> shift & axis, b >> shift & axis) << shift;
    return corner;
}

/// Whether two entries share a cell and their boxes touch, as `Bounds::Overlaps` decides it. Most entries that share a
/// bucket do not touch, and which do follows no pattern, so every test is taken at once rather than one by one.
bool SameCellAndTouching(std::uint64_t cellA, const Bounds& a, std::uint64_t cellB, const Bounds& b) {
    return (cellA == cellB) & (a.min.x <= b.max.x) & (a.min.y <= b.max.y) & (a.min.z <= b.max.z) &
           (b.min.x <= a.max.x) & (b.min.y <= a.max.y) & (b.min.z <= a.max.z);
}

bool IsFinite(const Bounds& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(box.min[axis]) || !std::isfinite(box.max[axis])) return false;
    }
    return true;
}

}  // namespace

glm::i64vec3 BroadPhase::CellOf(Vec3 point) const {
    // Cells are centred on the origin: things laid out around it, or around z = 0, then sit inside one cell.
    const glm::dvec3 scaled = glm::floor(glm::dvec3(point) / static_cast<double>(cellSize) + 0.5);
    return glm::clamp(glm::i64vec3(glm::clamp(scaled, -1e18, 1e18)), glm::i64vec3(-cellReach), glm::i64vec3(cellReach));
}

void BroadPhase::FindPairs(std::span<const Bounds> boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    entries.clear();
    large.clear();
    isLarge.assign(boxes.size(), false);

    double sizes = 0;
    int counted = 0;
    for (const Bounds& box : boxes) {
        if (!IsFinite(box)) continue;
        const Vec3 size = box.Size();
        sizes += std::max({size.x, size.y, size.z});
        ++counted;
    }
    cellSize = std::max(smallestCell, counted > 0 ? static_cast<float>(cellsPerBox * sizes / counted) : 1.0f);

    for (std::uint32_t index = 0; index < boxes.size(); ++index) {
        const Bounds& box = boxes[index];
        if (!IsFinite(box)) continue;
        const glm::i64vec3 low = CellOf(box.min), high = CellOf(box.max);
        const glm::i64vec3 span = high - low + std::int64_t{1};
        if (span.x * span.y * span.z > mostCellsPerBox) {
            large.push_back(index);
            isLarge[index] = true;
            continue;
        }
        const std::uint64_t lowest = Pack(low);
        for (std::int64_t x = low.x; x <= high.x; ++x) {
            for (std::int64_t y = low.y; y <= high.y; ++y) {
                for (std::int64_t z = low.z; z <= high.z; ++z) entries.push_back({Pack({x, y, z}), lowest, index, box});
            }
        }
    }
    Sort();
    PairWithinBuckets(pairs);
    PairLargeBoxes(boxes, pairs);
}

void BroadPhase::Sort() {
    // A counting sort by hashed cell keeps the whole pass linear.
    const std::size_t bucketCount = std::bit_ceil(std::max<std::size_t>(2 * entries.size(), 16));
    const int shift = 64 - std::countr_zero(bucketCount);
    const auto bucketOf = [shift](std::uint64_t cell) { return (cell * 0x9E3779B97F4A7C15ull) >> shift; };

    bucketEnds.assign(bucketCount, 0);
    for (const Entry& entry : entries) ++bucketEnds[bucketOf(entry.cell)];
    std::uint32_t total = 0;
    for (std::uint32_t& end : bucketEnds) end = total += end;
    sorted.resize(entries.size());
    for (std::size_t i = entries.size(); i-- > 0;) sorted[--bucketEnds[bucketOf(entries[i].cell)]] = entries[i];
    // Each count now marks its bucket's start; shift them to mark ends.
    for (std::size_t bucket = 0; bucket + 1 < bucketCount; ++bucket) bucketEnds[bucket] = bucketEnds[bucket + 1];
    bucketEnds.back() = static_cast<std::uint32_t>(sorted.size());
}

void BroadPhase::PairWithinBuckets(std::vector<Pair>& pairs) const {
    // Whether two entries make a pair follows no pattern that a branch could learn, so each is written as a pair and
    // kept only if it is one. Room for one entry's candidates is made before they are tried.
    std::size_t kept = pairs.size();
    const Entry* const entries = sorted.data();
    std::uint32_t begin = 0;
    for (const std::uint32_t end : bucketEnds) {
        for (std::uint32_t p = begin; p < end; ++p) {
            if (pairs.size() < kept + (end - p)) pairs.resize(std::max(2 * pairs.size(), kept + (end - p)));
            Pair* const written = pairs.data();
            const Entry& a = entries[p];
            for (std::uint32_t q = p + 1; q < end; ++q) {
                const Entry& b = entries[q];
                const bool touching = SameCellAndTouching(a.cell, a.bounds, b.cell, b.bounds);
                // Two boxes share every cell of their overlap; only the one at its lowest corner reports them.
                const bool reported = OverlapCorner(a.lowest, b.lowest) == a.cell;
                written[kept] = {std::min(a.box, b.box), std::max(a.box, b.box)};
                kept += touching & reported;
            }
        }
        begin = end;
    }
    pairs.resize(kept);
}

void BroadPhase::PairLargeBoxes(std::span<const Bounds> boxes, std::vector<Pair>& pairs) const {
    for (const std::uint32_t big : large) {
        for (std::uint32_t other = 0; other < boxes.size(); ++other) {
            if (other == big || (isLarge[other] && other < big) || !IsFinite(boxes[other])) continue;
            if (boxes[big].Overlaps(boxes[other])) pairs.emplace_back(std::min(big, other), std::max(big, other));
        }
    }
}

}  // namespace rm
