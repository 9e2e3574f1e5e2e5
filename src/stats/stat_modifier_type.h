#pragma once

#include <cstdint>
#include <string>

namespace rm {

/// How a modifier's value acts on a stat's running value. The numbers are authored data.
enum class StatModifierType : std::int32_t {
    /// Adds the value.
    ADD = 0,
    /// Multiplies by (1 + value), on its own.
    PERCENT_COMPOUND = 1,
    /// Adjacent modifiers of this type sum their values first, then multiply once by (1 + sum).
    PERCENT_AGGREGATE = 2,
};

/// "ADD", "PERCENT_COMPOUND", "PERCENT_AGGREGATE", or the number of any other value.
std::string StatModifierTypeName(StatModifierType type);

}  // namespace rm
