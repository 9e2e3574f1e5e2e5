#pragma once

#include "combat/projectiles/homing_projectile.h"

namespace rm {

class TargetFinderOLD;

/// Homes on its target, then bounces to the nearest other enemy up to `ricochetAmount` times, losing a share of its
/// damage at each bounce: with n bounces it hits at most n + 1 enemies, the k-th (from 0) with the launch damage x
/// (1 - reduction)^k before the strategy. A bounce may go back to an enemy hit before, only not to the one just hit.
/// It ends when its target is lost, or with its effect when there is nowhere left to bounce.
class ProjectileRicochet final : public HomingProjectile {
public:
    /// Squared, the distance within which it has arrived.
    static constexpr float TOLERANCE = 0.01f;
    /// Farther than this, it turns to face where it flies.
    static constexpr float turnDistance = 1;

    int ricochetAmount = 0;
    float damageReductionPerRicochet = 0.1f;
    Ref<TargetFinderOLD> targetFinder;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;

private:
    void OnUpdate() override;
    void Bounce();

    int remainingRicochetAmount = 0;
};

}  // namespace rm
