#pragma once

#include "engine/scene/builder.h"

namespace rm {

class WarningUI;

/// The wave warning across the road's upper half, on `box`, which it fills: a red plate with the message between
/// two swinging warning signs, and for a boss's wave hazard tape sweeping in above and below. Its own canvas sorts it
/// above the rest of the display, and stays off until a warning plays.
WarningUI& BuildWarningBanner(Builder box);

}  // namespace rm
