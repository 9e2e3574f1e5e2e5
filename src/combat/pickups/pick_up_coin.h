#pragma once

#include "combat/pickups/pick_up.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

/// A coin on the road. When its flight ends it tells the hero's pick-up, then goes back to its pool ready to lie
/// again, or without a pool switches itself off. It grants nothing itself: whoever hears of it does.
class PickUpCoin final : public PickUp {
public:
    Ref<ObjectPoolBehaviourChannel<PickUp>> poolChannel;

    void OnFinishAnimating() override;
};

}  // namespace rm
