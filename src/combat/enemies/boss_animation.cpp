/*
 * Plays the boss's animator states and ties his fall to the end of the battle. `OnCreated`
 * registers an end condition that only `PlayFinalDeathAnimation` completes here, so the death clip
 * must reach that call.
 */
#include "combat/enemies/boss_animation.h"

#include "combat/enemies/boss_item_drop_manager.h"
#include "combat/enemies/enemy_audio.h"
#include "combat/helpers/death_fx.h"
#include "engine/anim/animator.h"
#include "foundation/constants.h"
#include "run/events/battle_system.h"

namespace rm {

void BossAnimation::OnCreated() {
    BattleSystem::WaitForBattleEndCondition();
}

void BossAnimation::PlayWalkFront() {
    anim->Play(Constants::ANIM_BOSS_WALK_FRONT);
}

void BossAnimation::PlayAttack() {
    anim->Play(Constants::ANIM_BOSS_ATTACK);
}

void BossAnimation::PlayDeathAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                       const Ref<DamageTypeSO>& /*byDamageType*/) {
    if (enemyAudio) enemyAudio->PlayDeath();
    anim->Play(Constants::ANIM_BOSS_DEATH);
    // The loot manager holds an end condition of its own, which it completes on a timer, apart
    // from the death clip.
    if (bossItemDropManager) bossItemDropManager->DropItems();
}

void BossAnimation::PlayDamageAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                        const Ref<DamageTypeSO>& /*byDamageType*/) {
    PlayBlinkAnimation();
}

void BossAnimation::PlayFinalDeathAnimation() {
    TryPlayDeathFX(deathFXChannel, Object().Position());
    BattleSystem::MarkConditionCompleted();
}

}  // namespace rm
