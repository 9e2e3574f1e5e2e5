/*
 * Sets bounce count and scale on a pooled ricochet; the count takes effect when `Launch` copies
 * it.
 */
#include "combat/projectiles/projectile_ricochet_factory.h"

#include "combat/projectiles/projectile_ricochet.h"

namespace rm {

Ref<Projectile> ProjectileRicochetFactory::CreateProjectile() {
    ProjectileRicochet& projectile = Take<ProjectileRicochet>();
    projectile.ricochetAmount = ricochetAmount;
    projectile.Object().SetLocalScale(scale);
    return projectile;
}

}  // namespace rm
