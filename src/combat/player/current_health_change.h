#pragma once

#include "run/outcomes/outcome_modifier_current_health.h"

namespace rm {

class HealthComponent;

/// What a merchant's health skill and a stage's health outcome both do: heal by `value` points, or by `value` x the
/// maximum for a percentage, when `value` is positive; otherwise take as much away without ever killing, stopping at
/// 1. A type the game does not know changes nothing.
void ChangeCurrentHealth(HealthComponent& health, float value, ValueModifierType type);

}  // namespace rm
