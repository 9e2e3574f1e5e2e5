#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out piercing bolts with its look, speed and scale, hitting with a box of its size when their collider is one.
class ProjectilePierceFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    float scale = 1;
    float speed = 0;
    Vec3 boxColliderCenter{0};
    Vec3 boxColliderSize{1};

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
