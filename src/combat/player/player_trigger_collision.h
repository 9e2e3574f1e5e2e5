#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

/// The hero's body: it hurts every killable it runs into, always pushing the hit upwards. It does nothing while the
/// hero is dead. Its values are authored and its own.
class PlayerTriggerCollision final : public Component, public IDamageResponsible {
public:
    DamageSourceValues values;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    void SetValuesFrom(const IDamageResponsible& /*other*/) override {}

private:
    void OnTriggerEnter(Collider& other) override;

    const DefaultDamageStrategy damageStrategy;
};

}  // namespace rm
