/*
 * Carries a projectile from factory to flight in a fixed order: configure, copy damage, assign
 * target, launch.
 */
#include "combat/projectiles/projectile_factory.h"

#include "combat/damage/i_damage_responsible.h"
#include "combat/projectiles/i_target_assigner.h"

namespace rm {

Ref<Projectile> LaunchProjectile(const Ref<ProjectileFactory>& factory, const IDamageResponsible* skill,
                                 Ref<SceneObject> target, Vec3 origin, Vec3 direction, Ref<SceneObject> source) {
    if (!factory) {
        throw std::logic_error(
            "The projectileFactory object is null. Please ensure that it is properly injected before using.");
    }
    const Ref<Projectile> projectile = factory->CreateProjectile();
    if (const Ref<IDamageResponsible> damaging = projectile.As<IDamageResponsible>(); damaging && skill) {
        damaging->SetValuesFrom(*skill);
    }
    // Comes before `Launch`, which may already read the target, as the ricochet's does to face it.
    // A null target is passed on too.
    if (const Ref<ITargetAssigner> assigner = projectile.As<ITargetAssigner>()) assigner->SetTarget(target);
    projectile->Launch(origin, direction, source);
    return projectile;
}

}  // namespace rm
