/*
 * Answers a shooter's death with its sound, if it has one, and then the burst, and a hit with the
 * inherited blink. Who struck and with which damage type makes no difference.
 */
#include "combat/enemies/shooter/enemy_shooter_animation.h"

#include "combat/enemies/enemy_audio.h"
#include "combat/helpers/death_fx.h"

namespace rm {

void EnemyShooterAnimation::PlayDeathAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                               const Ref<DamageTypeSO>& /*byDamageType*/) {
    if (shooterAudio) shooterAudio->PlayDeath();
    TryPlayDeathFX(shooterDeathFXChannel, Object().Position() + Vec3(0, deathFXHeight, 0));
}

void EnemyShooterAnimation::PlayDamageAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                                const Ref<DamageTypeSO>& /*byDamageType*/) {
    PlayBlinkAnimation();
}

}  // namespace rm
