#pragma once

#include "combat/pickups/pick_up_animation_base.h"

namespace rm {

/// The plain flight: the pick-up swings back a little, then darts to where the picker stood as it was collected.
class PickUpAnimationCommon final : public PickUpAnimationBase {
public:
    static constexpr float overshoot = 2.5f;

    float duration = 0.4f;

    void Play(SceneObject& transformThatPickedUp) override;
};

}  // namespace rm
