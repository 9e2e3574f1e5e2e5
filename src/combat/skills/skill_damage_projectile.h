#pragma once

#include "combat/skills/skill_damage.h"

namespace rm {

class ProjectileFactory;

/// Fires one projectile each time its cast ends, along its up axis or straight at its target.
class SkillDamageProjectile final : public SkillDamage {
public:
    Ref<rm::ProjectileFactory> projectileFactory;
    bool aimAtTargetBeforeShoot = false;

    const Ref<rm::ProjectileFactory>& ProjectileFactory() const { return projectileFactory; }
    bool AimAtTargetBeforeShoot() const { return aimAtTargetBeforeShoot; }

    /// Throws without a factory.
    void Shoot();

private:
    void OnCastSkill() override { Shoot(); }
};

}  // namespace rm
