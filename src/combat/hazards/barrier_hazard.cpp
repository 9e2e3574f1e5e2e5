/*
 * Hands this source and its damage strategy to the killable found on whatever enters, with a zero
 * point and direction.
 */
#include "combat/hazards/barrier_hazard.h"

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"

namespace rm {

void BarrierHazard::OnTriggerEnter(Collider& other) {
    if (const Ref<KillableObject> target = other.Object().Find<KillableObject>()) {
        target->Damage(Vec3(0), Vec3(0), *this, damageStrategy);
    }
}

}  // namespace rm
