#pragma once

#include "combat/helpers/death_fx.h"
#include "combat/projectiles/damaging_projectile.h"
#include "foundation/channels/variables.h"

namespace rm {

class ParticleSystem;

/// The plain bullet: it flies along its up axis, ends at the top of the screen, and ends on a hit once it has pierced
/// `pierceEnemiesAmount` enemies, losing a share of its damage at every hit. With n pierces it hits n + 1 enemies,
/// the k-th (from 0) with the launch damage x (1 - decay)^k before the strategy. A hit that the target ignores still
/// counts.
class ProjectileDefault final : public DamagingProjectile {
public:
    /// The bullet ends this far below the top edge, so that it never shows leaving the screen.
    static constexpr float topMargin = 0.9f;

    /// Optional; played at every hit and at the top edge.
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> channelDeathFX;
    /// Optional; without it the bullet ends by its lifetime only.
    Ref<FloatVariable> topScreenHeightWorldUnit;
    int pierceEnemiesAmount = 0;
    float damageDecayPerPiercedEnemy = 0.1f;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;
    int EnemiesPierced() const { return enemiesPierced; }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    int enemiesPierced = 0;
};

}  // namespace rm
