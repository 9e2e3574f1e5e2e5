#pragma once

#include "engine/core/color.h"

namespace rm::kit {

/// The interface's colours, so that every screen draws from the same few.
namespace Palette {
constexpr Color ink = Color::Hex(0x221c35);
constexpr Color cream = Color::Hex(0xfff8e6);
constexpr Color gold = Color::Hex(0xffc53d);
constexpr Color panel = Color::Hex(0x3a3459);
/// Behind a pop-up: dark enough that the pop-up is all one reads, light enough that the screen is still there.
constexpr Color dim = Color::Hex(0x221c35).WithAlpha(0.72f);
}  // namespace Palette

/// Text sizes: nothing smaller than `small` reads at phone size.
namespace TextSize {
constexpr float small = 30;
constexpr float body = 36;
constexpr float label = 48;
constexpr float heading = 64;
constexpr float title = 96;
}  // namespace TextSize

}  // namespace rm::kit
