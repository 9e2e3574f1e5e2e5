/*
 * Hurts the hero through a collider remembered for all spikes. Entering fills that memory if it is
 * empty and clears this spike's own timer; staying deals the damage once the timer is due.
 */
#include "combat/hazards/spike_hazard.h"

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace rm {

void SpikeHazard::OnTriggerEnter(Collider& other) {
    if (!playerCollision.collider) {
        const Ref<KillableObject> killable = other.Object().Find<KillableObject>();
        if (!killable || killable->entityType != playerEntityType) return;
        playerCollision = {&other, killable};
    }
    // Entering hurts at once, every time.
    if (playerCollision.collider.Get() == &other) nextDamageTime = 0;
}

void SpikeHazard::OnTriggerStay(Collider& other) {
    if (playerCollision.collider.Get() != &other || !playerCollision.killable) return;
    if (Time::Now() < nextDamageTime) return;
    playerCollision.killable->Damage(Object().Position(), Vec3(0), *this, damageStrategy);
    // Counted from this hit: with an interval of 0.5, a hit at 10.0 allows the next from 10.5.
    nextDamageTime = Time::Now() + damageInterval;
}

}  // namespace rm
