/*
 * Hits a target with this skill as the source and the shared default strategy.
 */
#include "combat/skills/skill_damage.h"

#include "combat/damage/killable_object.h"

namespace rm {

void SkillDamage::Hit(KillableObject& target, Vec3 collisionPoint, Vec3 hitDirection) {
    target.Damage(collisionPoint, hitDirection, *this, damageStrategy);
}

}  // namespace rm
