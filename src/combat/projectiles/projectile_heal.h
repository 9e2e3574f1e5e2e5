#pragma once

#include "combat/projectiles/hopping_projectile.h"

namespace rm {

/// The medkit's hand-out: heals the hero by a share of his maximum health as it lands.
class ProjectileHeal final : public HoppingProjectile {
public:
    /// 0 to 1 of the maximum health; set by the factory.
    float healAmountPercent = 0;

private:
    void HandOut(PlayerBuffProcessor& receiver) const override;
};

}  // namespace rm
