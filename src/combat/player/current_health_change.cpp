/*
 * Turns a signed value into points and lets its sign choose between healing and loss.
 */
#include "combat/player/current_health_change.h"

#include <cmath>

#include "combat/damage/health_component.h"

namespace rm {

void ChangeCurrentHealth(HealthComponent& health, float value, ValueModifierType type) {
    float amount = 0;
    switch (type) {
        case ValueModifierType::ABSOLUTE: amount = value; break;
        // With a maximum of 200, 0.25 heals 50 and -0.25 takes 50.
        case ValueModifierType::PERCENTAGE: amount = value * health.Max(); break;
        default: return;
    }
    if (value > 0) {
        health.Increase(amount);
    } else {
        // The sign has already chosen the direction, so only the size is passed; `false` keeps the
        // loss from killing.
        health.Decrease(std::abs(amount), false);
    }
}

}  // namespace rm
