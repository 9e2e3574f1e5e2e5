/*
 * Sets scale, speed, detection radius and sprites on a pooled blade at every hand-out; both
 * renderers are optional, while the damage interval and layer mask stay as the blade has them.
 */
#include "combat/projectiles/projectile_slash_factory.h"

#include "combat/projectiles/projectile_slash.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

Ref<Projectile> ProjectileSlashFactory::CreateProjectile() {
    ProjectileSlash& projectile = Take<ProjectileSlash>();
    projectile.Object().SetLocalScale(scale);
    projectile.SetSpeed(speed);
    projectile.detectionRadius = detectionRadius;
    if (projectile.visual) projectile.visual->sprite = sprite;
    if (projectile.shadowVisual) projectile.shadowVisual->sprite = sprite;
    return projectile;
}

}  // namespace rm
