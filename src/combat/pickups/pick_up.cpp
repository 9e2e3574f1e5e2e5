/*
 * Switches the collider off for the length of the flight, so that one touch collects once, and
 * hands the end of the flight to `OnFinishAnimating`, which each kind may override.
 */
#include "combat/pickups/pick_up.h"

#include "combat/pickups/pick_up_animation_base.h"
#include "combat/player/player_pick_up.h"
#include "engine/physics/collider.h"

namespace rm {

void PickUp::PickedUp(PlayerPickUp& playerPickUp) {
    if (col) col->SetEnabled(false);
    if (!animationOnPickup) return;
    // Set before `Play`, so that even a flight that ends within the call is heard.
    animationOnPickup->OnAnimationComplete = [this] { OnFinishAnimating(); };
    animationOnPickup->Play(playerPickUp.Object());
}

void PickUp::OnFinishAnimating() {
    if (col) col->SetEnabled(true);
}

}  // namespace rm
