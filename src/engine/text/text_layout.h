#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace rm {

/// Where one character of a text goes: its pen on the baseline, in the text's local space with y up.
struct PlacedCharacter {
    RichCharacter character;
    Vec2 pen{0};
    /// Where an inline sprite is drawn; unused for a character.
    Rect spriteRect;
};

/// A text set into lines inside a rectangle. Metrics are read at the pixel size the text is drawn at, so that
/// what is measured is what is shown.
struct TextLayout {
    std::vector<PlacedCharacter> characters;  ///< All of them, in order; line breaks and spaces draw nothing.
    float fontSize = 0;                       ///< The size chosen, which shrink-to-fit may have lowered.
    int pixelSize = 0;                        ///< The size the glyphs are rasterised at.
    float unitsPerPixel = 1;
    int lineCount = 0;
    Vec2 textSize{0};  ///< The widest line and the height of all lines, without margins.
    bool overflows = false;

    /// Sets `text` inside `area`, a rectangle in local units, with `pixelsPerUnit` window pixels to a unit.
    static TextLayout Arrange(std::span<const RichCharacter> text, const TextStyle& style, Rect area,
                              float pixelsPerUnit);
};

}  // namespace rm
