#pragma once

#include <cstdint>
#include <limits>

namespace rm {

/// Balances, quantities and rolled amounts are 32-bit; a sum that would pass a limit stops at it instead of wrapping.
constexpr int AddAmounts(int a, int b) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t(a) + b;
    return sum > Limits::max() ? Limits::max() : sum < Limits::min() ? Limits::min() : int(sum);
}

}  // namespace rm
