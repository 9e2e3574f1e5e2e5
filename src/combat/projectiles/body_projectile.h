#pragma once

#include "combat/projectiles/damaging_projectile.h"
#include "foundation/channels/variables.h"

namespace rm {

class Body;

/// A projectile that the physics moves at a constant velocity across the field, hitting everything it touches and
/// going on, until it passes the top edge of the screen.
class BodyProjectile : public DamagingProjectile {
public:
    Ref<Body> rb;
    /// Optional; without it the projectile never ends at the edge.
    Ref<FloatVariable> topScreenHeightWorldUnit;

    /// Puts the body at `origin`, moving along `direction` at `speed`.
    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
