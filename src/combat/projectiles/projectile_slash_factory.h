#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out slashes with its look, speed, reach and scale.
class ProjectileSlashFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    float scale = 1;
    float speed = 0;
    float detectionRadius = 0.62f;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
