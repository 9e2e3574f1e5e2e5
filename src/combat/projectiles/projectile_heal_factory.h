#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out heals of its share, drawn with its sprite.
class ProjectileHealFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    float healAmountPercent = 0;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
