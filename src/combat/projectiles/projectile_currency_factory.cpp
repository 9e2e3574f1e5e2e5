/*
 * Sets amount and sprite on a pooled coin at every hand-out, as a reused one still holds its last;
 * the renderer is optional.
 */
#include "combat/projectiles/projectile_currency_factory.h"

#include "combat/projectiles/projectile_currency.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

Ref<Projectile> ProjectileCurrencyFactory::CreateProjectile() {
    ProjectileCurrency& projectile = Take<ProjectileCurrency>();
    projectile.currencyToAdd = currencyToAdd;
    if (projectile.visual) projectile.visual->sprite = sprite;
    return projectile;
}

}  // namespace rm
