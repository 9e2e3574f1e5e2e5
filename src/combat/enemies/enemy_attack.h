#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

class FloatVariable;
class KillableObject;
namespace CustomVariables {
class StageSOVariable;
}

/// An enemy's blow. The attack clip calls `Attack` at its hit frame, and every blow lands on the hero wherever the
/// enemy stands: the enemy only attacks once it is on its point, so no reach is tested. The hero's own rules decide
/// what a blow does to a dead or invincible hero.
class EnemyAttack final : public Component, public IDamageResponsible {
public:
    /// The hero, as the hero sets it when it is made; blows fall on nothing while it is empty.
    static inline Ref<KillableObject> hero;

    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<FloatVariable> enemyAttackModifier;
    float stageDamageMultiplier = 1;
    /// Authored, not read: the clip sets the pace of the blows.
    float damageInterval = 0;
    /// Everything but `damage`, which each blow works out afresh.
    DamageSourceValues values;

    void Attack();

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    /// An enemy's blow never takes on another source's values.
    void SetValuesFrom(const IDamageResponsible& other) override;

private:
    static inline const DefaultDamageStrategy damageStrategy;
};

}  // namespace rm
