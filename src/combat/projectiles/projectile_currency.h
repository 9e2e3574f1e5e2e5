#pragma once

#include "combat/projectiles/hopping_projectile.h"

namespace rm {

/// The coin pouch's hand-out: adds to the run's coins as it lands.
class ProjectileCurrency final : public HoppingProjectile {
public:
    /// Set by the factory.
    int currencyToAdd = 0;

private:
    void HandOut(PlayerBuffProcessor& receiver) const override;
};

}  // namespace rm
