#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ObjectPoolCombatText;

/// The pool of floating combat texts on `root`, in the world, registered on the run's combat-text channel.
ObjectPoolCombatText& BuildCombatTextPool(Builder root);

}  // namespace rm
