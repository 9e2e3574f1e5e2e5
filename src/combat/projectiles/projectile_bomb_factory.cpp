/*
 * Fills in a pooled bomb's scale, blast radius, flight time and sprite at every hand-out, since a
 * reused one still carries its last values; each renderer is optional, and the launch is left to
 * the caller.
 */
#include "combat/projectiles/projectile_bomb_factory.h"

#include "combat/projectiles/projectile_bomb.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

Ref<Projectile> ProjectileBombFactory::CreateProjectile() {
    ProjectileBomb& projectile = Take<ProjectileBomb>();
    projectile.Object().SetLocalScale(scale);
    projectile.explosionRadius = radius;
    projectile.duration = duration;
    if (projectile.bombVisualRenderer) projectile.bombVisualRenderer->sprite = sprite;
    if (projectile.bombShadowRenderer) projectile.bombShadowRenderer->sprite = sprite;
    return projectile;
}

}  // namespace rm
