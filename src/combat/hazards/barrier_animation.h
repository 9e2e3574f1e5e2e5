#pragma once

#include "combat/enemies/enemy_animation.h"

namespace rm {

class EnemyAudio;
class ParticleSystem;
class SpriteRenderer;

/// A barrier's looks: standing, it shows with its shadow; broken, it vanishes in a burst of its own with its sound;
/// hit, it flashes.
class BarrierAnimation final : public EnemyAnimation {
public:
    /// The barrier's own effect, not a pooled one.
    Ref<ParticleSystem> deathFXChannel;
    Ref<EnemyAudio> barrierAudio;
    Ref<SpriteRenderer> visualSpriteRenderer;
    Ref<SpriteRenderer> shadowSpriteRenderer;

    void PlayDeathAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    void PlayDamageAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;

private:
    void OnEnabled() override;
    void ShowSprites(bool shown) const;
};

}  // namespace rm
