#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

/// A scene component that hits with values of its own, authored on it and never taken from another source: the
/// stage's hazards, the hero's body, the revive blast.
class AuthoredDamageSource : public Component, public IDamageResponsible {
public:
    DamageSourceValues values;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    void SetValuesFrom(const IDamageResponsible& /*other*/) override {}

protected:
    static inline const DefaultDamageStrategy damageStrategy;
};

}  // namespace rm
