#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

/// Hands out shurikens as their template made them.
class ProjectileShurikenFactory final : public ProjectileFactory {
public:
    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
