#pragma once

namespace rm {

/// A range that content authors as two ends, for a random draw or a clamp.
struct MinMaxRange {
    float min = 0;
    float max = 0;
};

struct MinMaxRangeInt {
    int min = 0;
    int max = 0;
};

}  // namespace rm
