#pragma once

#include <cstdint>

namespace rm {

/// How an expedition's luck turned out, worst first. Authored by number.
enum class LuckType : std::int32_t { BadOne = 0, GoodOne = 1, GoodTwo = 2, GoodThree = 3 };

}  // namespace rm
