/*
 * Halts the walk while `killable` is dead; without one it never halts.
 */
#include "combat/enemies/boss_ai.h"

#include "combat/damage/killable_object.h"

namespace rm {

bool BossAI::IsHalted() const {
    return killable && killable->GetState() == KillableObject::State::DEAD;
}

}  // namespace rm
