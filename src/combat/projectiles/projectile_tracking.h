#pragma once

#include "combat/projectiles/homing_projectile.h"

namespace rm {

/// A homing missile: it flies at its target and hits it on arrival. A lost target leaves it flying on to the last
/// place it saw the target, where it ends without a hit.
class ProjectileTracking final : public HomingProjectile {
public:
    /// Squared, the distance within which it has arrived.
    static constexpr float TOLERANCE = 0.05f;
    static constexpr float turnDistance = 1;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;

private:
    void OnUpdate() override;

    Vec3 lastKnownTargetPosition{0};
};

}  // namespace rm
