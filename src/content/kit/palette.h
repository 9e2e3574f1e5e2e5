#pragma once

#include "engine/core/color.h"

namespace rm::kit {

/// The interface's colours, so that every screen draws from the same few.
namespace Palette {
constexpr Color ink = Color::Hex(0x221c35);
/// Each fill with the one darker shade it wears on its lower right.
constexpr Color panel = Color::Hex(0x3a3459);
constexpr Color panelShade = Color::Hex(0x2d2748);
constexpr Color cream = Color::Hex(0xfff8e6);
constexpr Color creamShade = Color::Hex(0xdccfb4);
constexpr Color gold = Color::Hex(0xffc53d);
constexpr Color goldShade = Color::Hex(0xd98a16);
/// Also tier 2.
constexpr Color green = Color::Hex(0x5fcf65);
constexpr Color greenShade = Color::Hex(0x35994a);
/// Also tier 3.
constexpr Color blue = Color::Hex(0x4fa8ff);
constexpr Color blueShade = Color::Hex(0x2f6fd1);
/// Also tier 4, and gems.
constexpr Color violet = Color::Hex(0xd66bff);
constexpr Color violetShade = Color::Hex(0x9b3fd1);
/// Also tier 1.
constexpr Color steel = Color::Hex(0x9aa7bd);
constexpr Color steelShade = Color::Hex(0x6a7594);
constexpr Color red = Color::Hex(0xe8505b);
constexpr Color redShade = Color::Hex(0xb8323f);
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
