#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

/// Hands out boomerangs at its scale.
class ProjectileBoomerangFactory final : public ProjectileFactory {
public:
    float scale = 1;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
