/*
 * Takes each missile through the base factory and sets nothing on it.
 */
#include "combat/projectiles/projectile_tracking_factory.h"

#include "combat/projectiles/projectile_tracking.h"

namespace rm {

Ref<Projectile> ProjectileTrackingFactory::CreateProjectile() {
    return Take<ProjectileTracking>();
}

}  // namespace rm
