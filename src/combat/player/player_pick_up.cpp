/*
 * Hands each trigger contact to the pick-up that was touched and raises a class-wide event when a
 * coin is finished.
 */
#include "combat/player/player_pick_up.h"

#include "combat/pickups/pick_up_coin.h"
#include "engine/physics/sphere_collider.h"

namespace rm {

void PlayerPickUp::OnFinishedPickingUpCoin(PickUpCoin& pickupCoin) {
    OnPickUpNonProcessable.Raise(Ref<PickUp>(pickupCoin));
}

Tween PlayerPickUp::DOExpandPickupRadius(float targetRadius, float duration) {
    // The collider's radius is read and written through the lambdas, so pickupCollider must be set
    // while the tween runs.
    return Tween::To<float>(
        this, [this] { return pickupCollider->radius; }, [this](float radius) { pickupCollider->radius = radius; },
        targetRadius, duration);
}

void PlayerPickUp::OnCreated() {
    context = this;
}

void PlayerPickUp::OnTriggerEnter(Collider& other) {
    // The collider may sit below the pick-up's own object, so parents are searched too; other
    // contacts are ignored.
    if (const Ref<PickUp> pickUp = other.Object().FindInParents<PickUp>()) pickUp->PickedUp(*this);
}

}  // namespace rm
