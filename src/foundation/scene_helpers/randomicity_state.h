#pragma once

#include "engine/anim/state_behaviour.h"
#include "foundation/scene_helpers/animator_randomicity.h"

namespace rm {

/// Sits on the animator state that an `AnimatorRandomicity` plays, and tells it when the animator leaves the state.
class RandomicityState final : public StateBehaviour {
public:
    Ref<AnimatorRandomicity> animatorRandomicity;

    void CacheAnimatorRandomicity(Ref<AnimatorRandomicity> player) { animatorRandomicity = player; }

    void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) override {
        if (animatorRandomicity) animatorRandomicity->OnStateExited();
    }
};

}  // namespace rm
