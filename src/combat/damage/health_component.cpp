/*
 * Keeps current and maximum health and reports each change made here through an event. The fields
 * are written before the event is raised, so listeners that read the component see the new state.
 */
#include "combat/damage/health_component.h"

#include <algorithm>

namespace rm {

void HealthComponent::Initialize(float maxHealth, float currentHealth) {
    max = maxHealth;
    current = currentHealth;
    initialized = true;
    OnHealthInitialized.Raise(max, current);
}

void HealthComponent::Decrease(float amount, bool canKill) {
    if (amount < 0 || IsDead()) return;
    const float old = current;
    float next = current - amount;
    if (next <= 0) next = canKill ? 0 : lowestSurvivingHealth;
    current = next;
    OnHealthDecreased.Raise(old, current, max);
    // Asked again after the listeners ran: one that set the health above 0 prevents the death.
    if (IsDead()) OnDied.Raise();
}

void HealthComponent::Increase(float amount) {
    // The test for full health also keeps a current value above the maximum from being cut down by
    // the `min` below.
    if (amount < 0 || IsDead() || current >= max) return;
    const float old = current;
    current = std::min(max, current + amount);
    OnHealthIncreased.Raise(old, current, max);
}

void HealthComponent::IncreaseMaxHealth(float amount) {
    if (amount < 0) return;
    const float oldCurrent = current;
    const float oldMax = max;
    max = max + amount;
    current = std::min(max, current + amount);
    OnMaxHealthIncreased.Raise(oldCurrent, current, oldMax, max);
}

void HealthComponent::DecreaseMaxHealth(float amount) {
    if (amount < 0) return;
    const float oldCurrent = current;
    const float oldMax = max;
    max = max - amount;
    if (max <= 0) max = lowestSurvivingHealth;
    // Each value has its own floor: 10 of 100 lowered by 20 becomes 1 of 80.
    current = current - amount;
    if (current <= 0) current = lowestSurvivingHealth;
    OnMaxHealthDecreased.Raise(oldCurrent, current, oldMax, max);
}

void HealthComponent::Revive() {
    if (!IsDead()) return;
    current = max;
    OnRevived.Raise();
}

}  // namespace rm
