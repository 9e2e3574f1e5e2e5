#include "combat/player/player_pick_up.h"

#include "combat/pickups/pick_up_coin.h"
#include "engine/physics/collider.h"

namespace rm {

void PlayerPickUp::OnFinishedPickingUpCoin(PickUpCoin& pickupCoin) {
    OnPickUpNonProcessable.Raise(Ref<PickUp>(pickupCoin));
}

void PlayerPickUp::OnCreated() {
    context = this;
}

void PlayerPickUp::OnTriggerEnter(Collider& other) {
    if (const Ref<PickUp> pickUp = other.Object().FindInParents<PickUp>()) pickUp->PickedUp(*this);
}

}  // namespace rm
