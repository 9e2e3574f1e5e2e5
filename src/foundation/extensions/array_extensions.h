#pragma once

#include <vector>

namespace rm::ArrayExtensions {

/// Counts through every index of an array of any number of dimensions, the first dimension fastest.
class ArrayTraverse {
public:
    /// Starts at all zeros. Every length must be at least 1.
    explicit ArrayTraverse(const std::vector<int>& lengths) : position(lengths.size()), maxLengths(lengths) {
        for (int& length : maxLengths) --length;
    }

    /// Moves to the next index; false once every dimension is at its end.
    bool Step() {
        for (std::size_t dimension = 0; dimension < position.size(); ++dimension) {
            if (position[dimension] < maxLengths[dimension]) {
                ++position[dimension];
                for (std::size_t lower = 0; lower < dimension; ++lower) position[lower] = 0;
                return true;
            }
        }
        return false;
    }

    std::vector<int> position;
    std::vector<int> maxLengths;
};

/// Calls `action` with each index of an array of these lengths; not at all when one of them is 0.
template <class Action>
void ForEach(const std::vector<int>& lengths, Action action) {
    for (const int length : lengths) {
        if (length <= 0) return;
    }
    ArrayTraverse walker(lengths);
    do {
        action(walker.position);
    } while (walker.Step());
}

}  // namespace rm::ArrayExtensions
