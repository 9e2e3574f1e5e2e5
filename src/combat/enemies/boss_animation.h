#pragma once

#include "combat/enemies/enemy_animation.h"

namespace rm {

class BossItemDropManager;

/// The wave boss's looks. His fall is slow: the "Death" state plays on after the kill, spills the loot as it starts,
/// and calls `PlayFinalDeathAnimation` near its end. The battle waits for that call, as one end condition that the
/// boss holds from the moment he is made.
class BossAnimation final : public EnemyAnimation {
public:
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> deathFXChannel;
    Ref<EnemyAudio> enemyAudio;
    Ref<Animator> anim;
    Ref<BossItemDropManager> bossItemDropManager;

    void PlayWalkFront() override;
    void PlayAttack() override;
    void PlayDeathAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    void PlayDamageAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    /// The "Death" clip's last beat: the final burst, and the battle may end.
    void PlayFinalDeathAnimation();

private:
    void OnCreated() override;
};

}  // namespace rm
