#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "combat/skills/skill_base.h"

namespace rm {

class KillableObject;

/// A skill that is also a damage source: what the gun, the items, the turret, the drones, the enemies and the boss
/// actually fire. Its owner sets `Damage`, usually `damageMultiplier` x an attack value, and its critical values; the
/// template authors the rest. A kind overrides only the hooks of the cycle it uses.
class SkillDamage : public SkillBase, public IDamageResponsible {
public:
    DamageSourceValues values;
    /// The share of the owner's attack that this skill deals.
    float damageMultiplier = 1;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    float DamageMultiplier() const { return damageMultiplier; }

protected:
    static inline const DefaultDamageStrategy damageStrategy;

    void Hit(KillableObject& target, Vec3 collisionPoint, Vec3 hitDirection);

    void OnCastingSkill() override {}
    void OnCastSkill() override {}
    void OnUsingUpdate() override {}
    void OnCompleteSkill() override {}
    void OnCancelSkill(bool /*ignoreCooldown*/, bool /*ignoreCasting*/) override {}
    void OnCooldownOverSkill() override {}
};

}  // namespace rm
