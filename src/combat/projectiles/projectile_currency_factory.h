#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out coins of its amount, drawn with its sprite.
class ProjectileCurrencyFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    int currencyToAdd = 0;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
