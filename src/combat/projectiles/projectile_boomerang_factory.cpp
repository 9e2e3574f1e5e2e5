/*
 * Rescales a pooled boomerang at each hand-out; its flight state is reset later, by its `Launch`.
 */
#include "combat/projectiles/projectile_boomerang_factory.h"

#include "combat/projectiles/projectile_boomerang.h"

namespace rm {

Ref<Projectile> ProjectileBoomerangFactory::CreateProjectile() {
    ProjectileBoomerang& projectile = Take<ProjectileBoomerang>();
    projectile.Object().SetLocalScale(scale);
    return projectile;
}

}  // namespace rm
