#pragma once

#include <cstdint>

namespace rm {

/// Which casts of backpack items are spaced out together. The numbers are authored data; there is no 1.
enum class ActiveBufferCategory : std::int32_t {
    /// Never held back.
    None = 0,
    Piercing = 2,
    Slash = 3,
    Explosive = 4,
    SelfTarget = 5,
};

}  // namespace rm
