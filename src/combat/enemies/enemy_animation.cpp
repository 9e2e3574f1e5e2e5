/*
 * Turns an enemy's walk, attack, hit and death into animator calls, sounds and effects. The cutout
 * base holds what zombie and elite share and asks the subclass for its attack flag through
 * `AttackingParameter`. Sounds and the flash are optional, but `anim` must be set before a walk or
 * an attack.
 */
#include "combat/enemies/enemy_animation.h"

#include "combat/enemies/blink_visuals.h"
#include "combat/enemies/enemy_audio.h"
#include "combat/helpers/death_fx.h"
#include "engine/anim/animator.h"
#include "foundation/constants.h"

namespace rm {

void EnemyAnimation::PlayBlinkAnimation() const {
    if (blinkVisuals) blinkVisuals->TriggerBlink();
}

// Death plays no animator state here: the sound and the pooled effect are all there is.
void EnemyCutoutAnimation::PlayDeathAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                              const Ref<DamageTypeSO>& /*byDamageType*/) {
    if (enemyAudio) enemyAudio->PlayDeath();
    TryPlayDeathFX(deathFXChannel, Object().Position());
}

void EnemyCutoutAnimation::PlayDamageAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                               const Ref<DamageTypeSO>& /*byDamageType*/) {
    PlayBlinkAnimation();
    if (enemyAudio) enemyAudio->PlayDamage();
}

void EnemyCutoutAnimation::PlayAttack() {
    anim->SetBool(AttackingParameter(), true);
}

void ZombieAnimation::PlayWalkFront() {
    anim->Play(Constants::ANIM_ZOMBIE_WALK_FRONT);
}

void ZombieAnimation::PlayWalkSide() {
    anim->Play(Constants::ANIM_ZOMBIE_WALK_SIDE);
}

int ZombieAnimation::AttackingParameter() const {
    return Constants::ANIM_ZOMBIE_ISATTACKING_VARIABLE;
}

// The elite has no side walk of its own, so `PlayWalkSide` stays the base's empty method.
void EliteAnimation::PlayWalkFront() {
    anim->Play(Constants::ANIM_ELITE_WALK_FRONT);
}

int EliteAnimation::AttackingParameter() const {
    return Constants::ANIM_ELITE_ISATTACKING_VARIABLE;
}

}  // namespace rm
