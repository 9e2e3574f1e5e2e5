#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

/// Hands out ricochets at its scale and bounce count.
class ProjectileRicochetFactory final : public ProjectileFactory {
public:
    float scale = 1;
    int ricochetAmount = 0;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
