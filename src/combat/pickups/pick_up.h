#pragma once

#include "engine/scene/component.h"

namespace rm {

class Collider;
class PickUpAnimationBase;
class PlayerPickUp;

/// Something on the road that the hero collects by touching it: its collider goes off, it flies into the hero, and
/// when the flight ends its kind does its part. Without a flight the kind's part never comes.
class PickUp : public Component {
public:
    Ref<PickUpAnimationBase> animationOnPickup;
    Ref<Collider> col;

    virtual void PickedUp(PlayerPickUp& playerPickUp);
    /// The flight is over. Unless a kind says otherwise, the pick-up may be collected again.
    virtual void OnFinishAnimating();
};

}  // namespace rm
