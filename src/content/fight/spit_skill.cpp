/*
 * Strikes the target's killable directly, with no projectile in between; with no target, or none
 * that has a killable, nothing is hit.
 */
#include "content/fight/spit_skill.h"

#include "combat/damage/killable_object.h"

namespace rm {

void SpitSkill::OnCastSkill() {
    const Ref<SceneObject>& target = Target();
    if (!target) return;
    if (const Ref<KillableObject> struck = target->Find<KillableObject>()) {
        const Vec3 from = Object().Position();
        const Vec3 at = struck->Object().Position();
        Hit(*struck, at, at - from);
    }
}

}  // namespace rm
