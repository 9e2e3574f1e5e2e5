#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace rm {

/// One thing a text shows: a character, or an inline sprite from the `InlineSprites` table. A colour from a tag
/// replaces the text's own; a sprite without one keeps its own colours.
struct RichCharacter {
    char32_t code = 0;
    int sprite = -1;  ///< The table index, or -1 for a character.
    std::optional<Color> color;

    bool IsSprite() const { return sprite >= 0; }
    bool operator==(const RichCharacter&) const = default;
};

/// Reads UTF-8 with the few tags that the game's texts use:
///
///     <color=gold>12</color> <color=#ff000080>red</color> <sprite=2> <sprite=11 color=#5fcf65>
///
/// Colour tags nest, and a closing tag ends the innermost. Anything else that looks like a tag, a tag with a bad
/// value, a sprite that the table lacks and a closing tag with nothing open are shown as they were written. Bytes that
/// are not UTF-8 show as U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// The colour that `<color=name>` means: white, black, red, green, blue, yellow, orange, purple, grey, and the
/// game's own ink, cream, gold, violet and steel.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace rm
