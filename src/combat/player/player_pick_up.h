#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class PickUp;
class PickUpCoin;
class SphereCollider;

/// The hero's pick-up sphere: whatever pick-up touches it is collected, and a coin that ends its flight into the
/// hero is announced to whoever grants, shows or sounds it.
class PlayerPickUp final : public Component {
public:
    /// The sphere of the hero now playing.
    static inline Ref<PlayerPickUp> context;
    /// A pick-up with no lasting effect was collected: so far, a coin at the end of its flight.
    static inline Event<const Ref<PickUp>&> OnPickUpNonProcessable;

    Ref<SphereCollider> pickupCollider;

    static void OnFinishedPickingUpCoin(PickUpCoin& pickupCoin);

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
