#pragma once

#include "combat/enemies/enemy_animation.h"

namespace rm {

class EnemyAudio;

/// A shooter's looks: a death sound and a pooled burst a little above where it falls, and the flash of a hit.
class EnemyShooterAnimation final : public EnemyAnimation {
public:
    /// The burst rises from the shooter's middle rather than its feet.
    static constexpr float deathFXHeight = 0.35f;

    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> shooterDeathFXChannel;
    Ref<EnemyAudio> shooterAudio;

    void PlayDeathAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    void PlayDamageAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
};

}  // namespace rm
