#pragma once

#include "combat/damage/damage_type_so.h"
#include "combat/damage/entity_type_so.h"
#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class Animator;
class BlinkVisuals;
class EnemyAudio;
class ParticleSystem;

/// An enemy's looks in a fight: its walk, its attack, its death and its hit flash. The attacker's kinds are passed
/// along but no kind reads them.
class EnemyAnimation : public Component {
public:
    Ref<BlinkVisuals> blinkVisuals;

    virtual void PlayDeathAnimation(const Ref<EntityTypeSO>& /*byEntity*/, const Ref<DamageTypeSO>& /*byDamageType*/) {}
    virtual void PlayDamageAnimation(const Ref<EntityTypeSO>& /*byEntity*/, const Ref<DamageTypeSO>& /*byDamageType*/) {
    }
    virtual void PlayWalkFront() {}
    virtual void PlayWalkSide() {}
    virtual void PlayAttack() {}
    void PlayBlinkAnimation() const;
};

/// The common zombie's and the elite's looks: a walk state, an attack flag, a sound as each hit lands and as it dies,
/// and a pooled death effect.
class EnemyCutoutAnimation : public EnemyAnimation {
public:
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> deathFXChannel;
    Ref<EnemyAudio> enemyAudio;
    Ref<Animator> anim;

    void PlayDeathAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    void PlayDamageAnimation(const Ref<EntityTypeSO>& byEntity, const Ref<DamageTypeSO>& byDamageType) override;
    void PlayAttack() override;

protected:
    virtual int AttackingParameter() const = 0;
};

class ZombieAnimation final : public EnemyCutoutAnimation {
public:
    void PlayWalkFront() override;
    void PlayWalkSide() override;

private:
    int AttackingParameter() const override;
};

class EliteAnimation final : public EnemyCutoutAnimation {
public:
    void PlayWalkFront() override;

private:
    int AttackingParameter() const override;
};

}  // namespace rm
