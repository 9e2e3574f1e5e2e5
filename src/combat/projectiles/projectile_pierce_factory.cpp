/*
 * Configures a pooled piercing bolt afresh at each hand-out. Box size and centre are applied only
 * if its collider is a box; another shape keeps its own size.
 */
#include "combat/projectiles/projectile_pierce_factory.h"

#include "combat/projectiles/projectile_pierce.h"
#include "engine/physics/box_collider.h"

namespace rm {

Ref<Projectile> ProjectilePierceFactory::CreateProjectile() {
    ProjectilePierce& projectile = Take<ProjectilePierce>();
    projectile.SetSprite(sprite);
    projectile.SetSpeed(speed);
    if (const Ref<BoxCollider> box = projectile.col.As<BoxCollider>()) {
        box->size = boxColliderSize;
        box->center = boxColliderCenter;
    }
    projectile.Object().SetLocalScale(scale);
    return projectile;
}

}  // namespace rm
