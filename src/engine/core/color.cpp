/*
 * Turns a hex colour string into channels, or nullopt when its form is wrong.
 */
#include "engine/core/color.h"

#include <charconv>

namespace rm {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t digits = 0;
    // Parsing stops at the first non-hex character, so stopping early means a malformed string.
    if (std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) return std::nullopt;
    return hasAlpha ? Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 0xff) / 255) : Hex(digits);
}

}  // namespace rm
