#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/sequence.h"

namespace rm {

class Text;

namespace TextLabelExtensions {

Tween TweenFontSize(Text& label, float to, float duration);
Tween TweenMaxVisibleCharacters(Text& label, int to, float duration);
/// Always from white.
Tween TweenOutlineColor(Text& label, Color to, float duration);
/// Types `to` out, one character after another over the duration.
Sequence TweenText(Text& label, const std::string& to, float duration);

/// White: the outline colour that the outline tweens start from.
constexpr Color GetOutlineColor() {
    return Color::White();
}
void SetOutlineColor(Text& label, Color color);
/// Keeps the colour, changes its alpha.
void SetFaceAlpha(Text& label, std::uint8_t alpha);

}  // namespace TextLabelExtensions
}  // namespace rm
