/*
 * Derives numbers and points from one 64-bit state that each call to Bits advances. Int and Float
 * use one draw each, and InsideUnitCircle uses two per attempt. Adding or reordering draws
 * therefore changes the later results for a seed.
 */
#include "engine/core/random.h"

namespace rm {

// A 64-bit counter with an odd stride, scrambled by two multiplications.
std::uint32_t RandomGenerator::Bits() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 32) * 0xd6e8feb86659fd93;
    mixed = (mixed ^ mixed >> 32) * 0xd6e8feb86659fd93;
    return static_cast<std::uint32_t>(mixed >> 32);
}

int RandomGenerator::Int(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to stay below the span: 6 times 0x80000000, shifted down by 32, gives
    // 3.
    const auto offset = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Bits() >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Float(float min, float max) {
    // Dividing by the largest 24-bit value makes both ends reachable.
    constexpr std::uint32_t steps = (1 << 24) - 1;
    const double fraction = static_cast<double>(Bits() & steps) / steps;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (SquaredLength(point) <= 1) return point;
    }
}

RandomGenerator& Random::Generator() {
    static constinit RandomGenerator generator;
    return generator;
}

}  // namespace rm
