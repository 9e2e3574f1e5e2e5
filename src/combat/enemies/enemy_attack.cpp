/*
 * Works out an enemy's damage at each blow and deals it straight to the shared `hero`.
 */
#include "combat/enemies/enemy_attack.h"

#include <stdexcept>

#include "combat/damage/killable_object.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {

void EnemyAttack::Attack() {
    // A modifier of 1.5, a base of 10 and a multiplier of 2 give 30.
    SetDamage(enemyAttackModifier->Value() * static_cast<float>(currentStageSO->Value()->StageEnemyBaseDamage()) *
              stageDamageMultiplier);
    if (hero) hero->Damage(Object().Position(), Vec3(0), *this, damageStrategy);
}

void EnemyAttack::SetValuesFrom(const IDamageResponsible& /*other*/) {
    throw std::logic_error("An enemy attack does not take on another source's values");
}

}  // namespace rm
