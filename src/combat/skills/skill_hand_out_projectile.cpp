/*
 * Launches along the up axis, passing null where a damage skill passes itself.
 */
#include "combat/skills/skill_hand_out_projectile.h"

#include "combat/projectiles/projectile_factory.h"

namespace rm {

void SkillHandOutProjectile::Shoot() {
    LaunchProjectile(projectileFactory, nullptr, Target(), Object().Position(), Object().Up(), &Object());
}

}  // namespace rm
