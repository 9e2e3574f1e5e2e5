/*
 * Configures a pooled piercing bolt afresh at each hand-out. The ball's radius and centre are
 * applied only if its collider is a sphere; one of another shape keeps its own size.
 */
#include "combat/projectiles/projectile_pierce_bounce_factory.h"

#include "combat/projectiles/projectile_pierce.h"
#include "engine/physics/sphere_collider.h"

namespace rm {

Ref<Projectile> ProjectilePierceBounceFactory::CreateProjectile() {
    ProjectilePierce& projectile = Take<ProjectilePierce>();
    projectile.SetSprite(sprite);
    projectile.SetSpeed(speed);
    if (const Ref<SphereCollider> sphere = projectile.col.As<SphereCollider>()) {
        sphere->radius = sphereColliderRadius;
        sphere->center = sphereColliderCenter;
    }
    projectile.Object().SetLocalScale(scale);
    return projectile;
}

}  // namespace rm
