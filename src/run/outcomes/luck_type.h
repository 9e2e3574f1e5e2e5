#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rm {

/// How an expedition's luck turned out, worst first. Authored by number.
enum class LuckType : std::int32_t { BadOne = 0, GoodOne = 1, GoodTwo = 2, GoodThree = 3 };

/// "BadOne" to "GoodThree", as texts and crash reports name the grades; a logic error for any other value.
inline std::string_view LuckName(LuckType luck) {
    switch (luck) {
        case LuckType::BadOne: return "BadOne";
        case LuckType::GoodOne: return "GoodOne";
        case LuckType::GoodTwo: return "GoodTwo";
        case LuckType::GoodThree: return "GoodThree";
    }
    throw std::logic_error("No luck of the grade " + std::to_string(static_cast<int>(luck)));
}

}  // namespace rm
