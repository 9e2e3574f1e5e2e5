/*
 * Sets share and sprite on a pooled heal at every hand-out, replacing those of its last use; the
 * renderer is optional.
 */
#include "combat/projectiles/projectile_heal_factory.h"

#include "combat/projectiles/projectile_heal.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

Ref<Projectile> ProjectileHealFactory::CreateProjectile() {
    ProjectileHeal& projectile = Take<ProjectileHeal>();
    projectile.healAmountPercent = healAmountPercent;
    if (projectile.visual) projectile.visual->sprite = sprite;
    return projectile;
}

}  // namespace rm
