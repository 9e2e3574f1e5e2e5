/*
 * Prepares the enemy's skill with fresh damage and a target, then casts it; both are set first so
 * that the cast starts with them.
 */
#include "combat/enemies/enemy_attack_ranged.h"

#include "combat/damage/killable_object.h"
#include "combat/enemies/enemy_attack.h"
#include "combat/skills/skill_damage.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {

void EnemyAttackRanged::Attack() {
    skill->SetDamage(enemyAttackModifier->Value() *
                     static_cast<float>(currentStageSO->Value()->StageEnemyBaseDamage()) * skill->DamageMultiplier());
    // Without a hero the target is cleared, yet the cast still starts.
    skill->SetTarget(EnemyAttack::hero ? Ref<SceneObject>(EnemyAttack::hero->Object()) : nullptr);
    skill->StartCasting(*this);
}

}  // namespace rm
