#pragma once

#include <string_view>

#include "engine/scene/builder.h"

namespace rm {

class Button;
class Image;

/// A picture that takes no taps: at its own aspect, or nine-sliced to fill its box.
Image& RevealArt(Builder box, std::string_view sprite, bool sliced = false);

/// The darkened screen of an announcement, which is its one control: a tap anywhere on it clicks and is the
/// button's. Built first, so that everything drawn above it lets taps through to it.
rm::Button& TapAnywhere(Builder root, float shade);

}  // namespace rm
