#pragma once

#include "combat/skills/skill_base.h"

namespace rm {

class ProjectileFactory;

/// A helper item's skill: each cast launches one hand-out from its factory at its target (the hero, for a `Self`
/// item). It deals no damage, so nothing of the hero's attack reaches it.
class SkillHandOutProjectile : public SkillBase {
public:
    Ref<rm::ProjectileFactory> projectileFactory;

    const Ref<rm::ProjectileFactory>& ProjectileFactory() const { return projectileFactory; }
    /// Throws without a factory.
    void Shoot();

private:
    void OnCastingSkill() override {}
    void OnCastSkill() override { Shoot(); }
    void OnUsingUpdate() override {}
    void OnCompleteSkill() override {}
    void OnCancelSkill(bool /*ignoreCooldown*/, bool /*ignoreCasting*/) override {}
    void OnCooldownOverSkill() override {}
};

// The two kinds tell templates apart; their factories decide what lands.
class SkillHealProjectile final : public SkillHandOutProjectile {};
class SkillCurrencyProjectile final : public SkillHandOutProjectile {};

}  // namespace rm
