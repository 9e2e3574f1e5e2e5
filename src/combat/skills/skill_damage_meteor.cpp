/*
 * Charges the marker while casting and, on completion, hits each killable object found in a sphere
 * at the marker's place.
 */
#include "combat/skills/skill_damage_meteor.h"

#include "combat/damage/killable_object.h"
#include "combat/skills/skill_telegraph.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rm {

void SkillDamageMeteor::OnCastingSkill() {
    telegraph->Show().Charge(castTime);
}

void SkillDamageMeteor::OnCompleteSkill() {
    Vec3 center = telegraph->Object().Position();
    // Only x and y come from the marker; its own depth does not shift the test.
    center.z = groundDepth;
    const int found = Physics::OverlapSphere(center, hitRadius, hitBuffer, hitLayers);
    for (int index = 0; index < found; ++index) {
        if (const Ref<KillableObject> target = hitBuffer[index]->Object().Find<KillableObject>()) {
            Hit(*target, Object().Position(), Vec3(0));
        }
    }
}

}  // namespace rm
