#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class PickUp;
class PickUpCoin;
class SphereCollider;

/// The timed effects a pick-up could put on the hero; none runs yet.
enum class PickUpProcessorType : std::int32_t { Multiplier = 0, Shield = 1, Magnet = 2 };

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
    /// Grows or shrinks the sphere's reach to `targetRadius` over `duration` seconds: after a battle, to gather every
    /// coin left on the road.
    Tween DOExpandPickupRadius(float targetRadius, float duration);

    // No timed effect runs, so there is nothing to clear, stop or resume.
    void ClearAll() {}
    void Clear(PickUpProcessorType /*type*/) {}
    void StopAll() {}
    void ResumeAll() {}
    void ResetState() {}
    bool IsActive(PickUpProcessorType /*type*/) const { return false; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
