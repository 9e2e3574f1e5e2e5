#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

/// Hands out homing missiles as their template made them.
class ProjectileTrackingFactory final : public ProjectileFactory {
public:
    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
