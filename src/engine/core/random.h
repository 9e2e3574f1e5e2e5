#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

namespace rm {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Bits();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Float(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's only source of chance. Effects that must not disturb a replay keep a generator of their own.
namespace Random {

RandomGenerator& Generator();

inline void Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}
inline int Int(int min, int max) {
    return Generator().Int(min, max);
}
inline float Float(float min = 0, float max = 1) {
    return Generator().Float(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}

template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace rm
