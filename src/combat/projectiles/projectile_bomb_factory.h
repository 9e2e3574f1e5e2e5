#pragma once

#include "combat/projectiles/projectile_factory.h"

namespace rm {

class Sprite;

/// Hands out bombs with its look, blast radius, flight time and scale.
class ProjectileBombFactory final : public ProjectileFactory {
public:
    const Sprite* sprite = nullptr;
    float radius = 1;
    float duration = 1;
    float scale = 1;

    Ref<Projectile> CreateProjectile() override;
};

}  // namespace rm
