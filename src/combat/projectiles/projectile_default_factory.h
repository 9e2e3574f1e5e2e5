#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

/// Hands out plain bullets at its scale and pierce count.
class ProjectileDefaultFactory final : public ProjectileFactory {
public:
    float scale = 1;
    int pierceEnemiesAmount = 0;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
