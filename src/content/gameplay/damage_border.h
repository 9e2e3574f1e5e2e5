#pragma once

#include "engine/scene/builder.h"

namespace rm {

class DamageUI;

/// The red glow around the screen's edge when the hero is hurt, over all of `box`, which takes no taps.
DamageUI& BuildDamageBorder(Builder box);

}  // namespace rm
