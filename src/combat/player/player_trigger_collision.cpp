/*
 * Damages whatever killable enters the hero's trigger.
 */
#include "combat/player/player_trigger_collision.h"

#include <cmath>

#include "combat/damage/killable_object.h"
#include "combat/player/player.h"
#include "engine/physics/collider.h"

namespace rm {

void PlayerTriggerCollision::OnTriggerEnter(Collider& other) {
    if (Player::GetState() == KillableObject::State::DEAD) return;
    const Ref<KillableObject> target = other.Object().Find<KillableObject>();
    if (!target) return;
    const Vec3 own = Object().Position();
    const Vec3 away = Normalized(own - other.Object().Position());
    // The hit points sideways from the hero to the target, and up: a target at (3, -4) from him
    // gives (0.6, 0.8, 0).
    target->Damage(other.ClosestPointOnBounds(own), Vec3(-away.x, std::abs(away.y), 0), *this, damageStrategy);
}

}  // namespace rm
