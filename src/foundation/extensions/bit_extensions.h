/*
 * Sets, clears and tests single bits of an int through its unsigned form, so that bit 31, the sign
 * bit, is handled like the others. SetBitTo1(0, 33) gives 2.
 */
#pragma once

#include <cstdint>

namespace rm::BitExtensions {

// Positions wrap at 32: position 33 is bit 1.

constexpr int SetBitTo1(int value, int position) {
    return static_cast<int>(static_cast<std::uint32_t>(value) | 1u << (position & 31));
}
constexpr int SetBitTo0(int value, int position) {
    return static_cast<int>(static_cast<std::uint32_t>(value) & ~(1u << (position & 31)));
}
constexpr bool IsBitSetTo1(int value, int position) {
    return (static_cast<std::uint32_t>(value) >> (position & 31) & 1u) != 0;
}
constexpr bool IsBitSetTo0(int value, int position) {
    return !IsBitSetTo1(value, position);
}

}  // namespace rm::BitExtensions
