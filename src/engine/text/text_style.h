#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/glyph_cache.h"

namespace rm {

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the space it is drawn in: canvas units for the interface, world
/// units for labels in the world.
struct TextStyle {
    static constexpr int allCharacters = std::numeric_limits<int>::max();

    FontWeight weight = FontWeight::Bold;
    float fontSize = 36;
    /// Shrink to fit: the largest size between the two at which the text fits its rectangle, else the smallest.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Breaks lines at spaces, between CJK characters, or inside a word too long for a line.
    bool wrap = true;
    /// Added between baselines, as a fraction of the font size, to the font's own line height.
    float lineSpacing = 0;
    Insets margins;
    /// Zero draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x221c35);
    /// Multiplies each character's colour, top to bottom.
    bool gradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color::White();
    /// For typewriter reveals: how many characters, counted from the first and spaces included, are drawn.
    int visibleCharacters = allCharacters;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace rm
