#pragma once

#include <cstdint>
#include <string_view>

namespace rm {

/// The integer id of a name, by which animator states and parameters and material properties are looked up. The
/// same name gives the same id in every build.
constexpr int NameId(std::string_view name) {
    // 32-bit FNV-1a.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

}  // namespace rm
