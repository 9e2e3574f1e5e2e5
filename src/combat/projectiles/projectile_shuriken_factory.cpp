/*
 * Passes on a pooled shuriken without setting anything on it.
 */
#include "combat/projectiles/projectile_shuriken_factory.h"

#include "combat/projectiles/projectile_shuriken.h"

namespace rm {

Ref<Projectile> ProjectileShurikenFactory::CreateProjectile() {
    return Take<ProjectileShuriken>();
}

}  // namespace rm
