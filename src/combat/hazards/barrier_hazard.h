#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

/// A barrier on the stage that hurts whatever runs into it, the hero or an enemy alike, once per contact.
class BarrierHazard final : public Component, public IDamageResponsible {
public:
    DamageSourceValues values;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    /// A hazard's values are its own.
    void SetValuesFrom(const IDamageResponsible& /*other*/) override {}

private:
    static inline const DefaultDamageStrategy damageStrategy;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
