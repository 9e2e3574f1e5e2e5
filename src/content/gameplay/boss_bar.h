#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BossFightUI;

/// The boss's display at the top of a boss fight, on a canvas of its own in the run's camera: the boss's icon, its
/// health bar with the share left, and under it the fury bar. Hidden until the boss arrives.
BossFightUI& BuildBossBar(Builder root);

}  // namespace rm
