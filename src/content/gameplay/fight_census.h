#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rm {

/// What a fight has made so far: the objects that each pool of the loaded scenes has made (those since destroyed
/// too), by the pool's name, and the pictures rasterised. Once the pools are warm and the art drawn, a fight adds to
/// neither; the benchmark and the tests take one before and one after to show it.
struct FightCensus {
    std::vector<std::pair<std::string, int>> madeByPool;
    int rasterised = 0;

    static FightCensus Take();
    int Pooled() const;
};

}  // namespace rm
