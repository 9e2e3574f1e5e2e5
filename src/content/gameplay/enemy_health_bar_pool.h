#pragma once

#include "engine/scene/builder.h"
#include "runui/hud/simple_health_bar.h"

namespace rm {

/// The pool of the small health bars over enemies and hazards, on `box` of the run's canvas, registered on the
/// run's health-bar channel. The bars place themselves over their targets.
ObjectPoolSimpleHealthBar& BuildEnemyHealthBarPool(Builder box);

}  // namespace rm
