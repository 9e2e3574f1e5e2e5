/*
 * Announces the coin while it is still out of its pool, then releases it, or switches its object
 * off when it has no pool.
 */
#include "combat/pickups/pick_up_coin.h"

#include "combat/player/player_pick_up.h"
#include "engine/physics/collider.h"

namespace rm {

void PickUpCoin::OnFinishAnimating() {
    PlayerPickUp::OnFinishedPickingUpCoin(*this);
    if (!poolChannel) {
        Object().SetActive(false);
        return;
    }
    poolChannel->Pool()->Release(*this);
    if (col) col->SetEnabled(true);
}

}  // namespace rm
