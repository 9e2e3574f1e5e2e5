/*
 * Sets pierce count and scale on a pooled bullet; the damage decay is left as the bullet has it.
 */
#include "combat/projectiles/projectile_default_factory.h"

#include "combat/projectiles/projectile_default.h"

namespace rm {

Ref<Projectile> ProjectileDefaultFactory::CreateProjectile() {
    ProjectileDefault& projectile = Take<ProjectileDefault>();
    projectile.pierceEnemiesAmount = pierceEnemiesAmount;
    projectile.Object().SetLocalScale(scale);
    return projectile;
}

}  // namespace rm
