/*
 * Tweens the pick-up itself, not a child of it, to a target read once at the start, then reports
 * completion.
 */
#include "combat/pickups/pick_up_animation_common.h"

#include "engine/tween/tween.h"

namespace rm {

void PickUpAnimationCommon::Play(SceneObject& transformThatPickedUp) {
    Tween::MoveLocal(Object(), transformThatPickedUp.Position(), duration)
        .SetEase(Ease::InBack, overshoot)
        .OnComplete([this] { Complete(); });
}

}  // namespace rm
