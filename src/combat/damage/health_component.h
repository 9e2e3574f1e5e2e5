#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

/// The hit points of whatever can be hit. Negative amounts are ignored everywhere, and nothing clamps what
/// `Initialize` is given. Every event runs inside the call that raises it.
class HealthComponent final : public Component {
public:
    /// (max, current)
    Event<float, float> OnHealthInitialized;
    /// (old current, new current, max)
    Event<float, float, float> OnHealthDecreased;
    Event<float, float, float> OnHealthIncreased;
    /// (old current, new current, old max, new max)
    Event<float, float, float, float> OnMaxHealthIncreased;
    Event<float, float, float, float> OnMaxHealthDecreased;
    /// After a decrease that left the health at 0 or below, as its listeners left it.
    Event<> OnDied;
    Event<> OnRevived;

    float Max() const { return max; }
    void SetMax(float value) { max = value; }
    float Current() const { return current; }
    void SetCurrent(float value) { current = value; }
    bool IsInitialized() const { return initialized; }
    bool IsDead() const { return current <= 0; }

    void Initialize(float maxHealth, float currentHealth);
    /// Nothing once dead. A blow that would leave 0 or less leaves 0 when it may kill, and 1 when it may not.
    void Decrease(float amount, bool canKill);
    /// Up to `Max`; nothing once dead or when already full.
    void Increase(float amount);
    /// Raises the current health by as much, within the new maximum; this applies also at 0 health.
    void IncreaseMaxHealth(float amount);
    /// Lowers the current health by as much, but never either below 1: lowering the maximum never kills.
    void DecreaseMaxHealth(float amount);
    /// Back to full, only once dead. The scene wires it; no code calls it.
    void Revive();

private:
    static constexpr float lowestSurvivingHealth = 1;

    float max = 0;
    float current = 0;
    bool initialized = false;
};

}  // namespace rm
