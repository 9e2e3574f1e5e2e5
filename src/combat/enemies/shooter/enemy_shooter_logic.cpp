/*
 * Keeps a skill casting while the shooter is armed and not dead. Attack aims the skill, sets its
 * damage and raises the flag that OnUpdate polls each frame; disabling lowers it, so a reused
 * shooter must be armed again.
 */
#include "combat/enemies/shooter/enemy_shooter_logic.h"

#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/shooter/enemy_shooter_killable.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_damage_values.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {

void EnemyShooterLogic::Attack() {
    skill->SetTarget(EnemyAttack::hero ? Ref<SceneObject>(EnemyAttack::hero->Object()) : nullptr);
    // Worked out once per Attack: a factor of 1.5 on a stage damage of 20 gives 30.
    const float damage =
        enemyAttackVariable->Value() * static_cast<float>(currentStageSO->Value()->StageEnemyBaseDamage());
    // Enemy shots never land a critical hit.
    UpdateDamageAndCritical(skill.Get(), damage, 0, 0);
    isAttacking = true;
}

bool EnemyShooterLogic::ShootingBlocked() const {
    return killable->GetState() == KillableObject::State::DEAD || !isAttacking;
}

void EnemyShooterLogic::OnUpdate() {
    if (!ShootingBlocked()) {
        skill->StartCasting(*this);
    } else if (skill->IsCasting() || skill->IsUsingSkill()) {
        skill->Cancel(true, true);
    }
}

void EnemyShooterLogic::OnDisabled() {
    isAttacking = false;
}

}  // namespace rm
