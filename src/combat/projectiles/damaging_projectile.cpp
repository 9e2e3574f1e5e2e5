/*
 * Delivers hits with the projectile itself as the source, so its own values count.
 */
#include "combat/projectiles/damaging_projectile.h"

#include "combat/damage/killable_object.h"

namespace rm {

void DamagingProjectile::Hit(KillableObject& target, Vec3 collisionPoint, Vec3 hitDirection) {
    target.Damage(collisionPoint, hitDirection, *this, damageStrategy);
}

}  // namespace rm
