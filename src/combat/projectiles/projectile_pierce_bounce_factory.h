#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out piercing bolts with a round hit area: its look, speed and scale, and a ball of its size when their
/// collider is one.
class ProjectilePierceBounceFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    float scale = 1;
    float speed = 0;
    Vec3 sphereColliderCenter{0};
    float sphereColliderRadius = 0.5f;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
