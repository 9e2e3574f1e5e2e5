/*
 * Turns trigger contact into timed damage: the enter handler remembers the hero's collider and
 * clears the timer, while the stay handler deals the hit and sets the next time.
 */
#include "run/boss/boss_collision.h"

#include <stdexcept>

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace rm {

void BossCollision::SetValuesFrom(const IDamageResponsible& /*other*/) {
    throw std::logic_error("BossCollision.SetValuesFrom | Error: a boss's body takes no other source's values");
}

void BossCollision::OnTriggerEnter(Collider& other) {
    if (!playerCollider) {
        const Ref<KillableObject> killable = other.Object().Find<KillableObject>();
        if (!killable || killable->entityType != playerEntityType) return;
        playerCollider = &other;
        playerKillable = killable;
    }
    // A fresh touch hurts at once, even when the last interval has not run out.
    if (playerCollider.Get() == &other) nextDamageTime = 0;
}

void BossCollision::OnTriggerStay(Collider& other) {
    if (playerCollider.Get() != &other || !playerKillable) return;
    if (Time::Now() < nextDamageTime) return;
    playerKillable->Damage(Object().Position(), Vec3(0), *this, damageStrategy);
    // With an interval of 0.5, a hit at 3.0 allows the next from 3.5 on.
    nextDamageTime = Time::Now() + damageInterval;
}

}  // namespace rm
