#pragma once

#include <stdexcept>
#include <string>

#include "combat/projectiles/projectile.h"
#include "engine/scene/component.h"

namespace rm {

class IDamageResponsible;

/// What a shooting skill holds to get a projectile: it takes one from its channel's pool and sets its own values on
/// it. Whatever a factory does not set keeps what the projectile last had.
class ProjectileFactory : public Component {
public:
    Ref<ProjectilePoolChannel> projectilePoolChannel;

    /// Active, configured, not yet launched.
    virtual Ref<Projectile> CreateProjectile() = 0;

protected:
    /// A projectile from the pool, which must lend this factory's kind.
    template <class T>
    T& Take() const {
        const Ref<Projectile> taken = projectilePoolChannel->Pool()->Get();
        const Ref<T> projectile = taken.As<T>();
        if (!projectile) {
            throw std::logic_error(Object().name + ": the pool of " + projectilePoolChannel->name +
                                   " lends another kind of projectile");
        }
        return *projectile;
    }
};

/// How every shooting skill fires: a projectile from `factory` takes on the skill's damage values as they are now
/// (when both are damage sources), flies at the skill's target (when it takes one), and is launched. Throws when the
/// skill has no factory. `skill` may be null for a skill that deals no damage.
Ref<Projectile> LaunchProjectile(const Ref<ProjectileFactory>& factory, const IDamageResponsible* skill,
                                 Ref<SceneObject> target, Vec3 origin, Vec3 direction, Ref<SceneObject> source);

}  // namespace rm
