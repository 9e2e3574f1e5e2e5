/*
 * Launches from the skill's own position and passes itself along; without a target, aiming falls
 * back to the up axis.
 */
#include "combat/skills/skill_damage_projectile.h"

#include "combat/projectiles/projectile_factory.h"

namespace rm {

void SkillDamageProjectile::Shoot() {
    const Vec3 origin = Object().Position();
    Vec3 direction = Object().Up();
    if (aimAtTargetBeforeShoot && Target()) direction = Normalized(Target()->Position() - origin);
    LaunchProjectile(projectileFactory, this, Target(), origin, direction, &Object());
}

}  // namespace rm
