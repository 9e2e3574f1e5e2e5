#pragma once

#include "combat/projectiles/body_projectile.h"

namespace rm {

/// The shuriken: it crosses the field unturned, hitting everything it touches, and ends only at the top edge.
class ProjectileShuriken final : public BodyProjectile {
private:
    bool EndsByLifetime() const override { return false; }
};

}  // namespace rm
