/*
 * Adds to the shared body flight a turn along the launch direction, and dresses bolt and shadow in
 * one sprite, skipping absent renderers.
 */
#include "combat/projectiles/projectile_pierce.h"

#include "engine/render/sprite_renderer.h"

namespace rm {

void ProjectilePierce::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) {
    BodyProjectile::Launch(origin, direction, source);
    Object().SetUp(direction);
}

void ProjectilePierce::SetSprite(const Sprite* sprite) const {
    if (visual) visual->sprite = sprite;
    if (visualShadow) visualShadow->sprite = sprite;
}

}  // namespace rm
