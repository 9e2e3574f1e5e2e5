#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class AnimatorController;
class PlayerLoadoutAnimation;

/// Drives the layered animators of a dressed avatar as one. At the end of its first frame, once the avatar's parts
/// are all in place, it gathers the active parts below it and gives the body and head the character's animator
/// controller; until then every operation does nothing.
class PlayerLoadoutAnimationController final : public Component {
public:
    bool shouldStartIdling = false;
    const AnimatorController* characterAnimator = nullptr;

    bool HasCollectedParts() const { return collected; }
    /// Gives the body and head parts the character's controller again.
    void UpdateAnimatorControllers() const;
    void StopAllAnimations() const;
    void ResumeAllAnimations() const;
    void PlayAnimationTurn(float amount) const;
    void PlayAnimationIdle() const;

private:
    void OnStarted() override { StartRoutine(CollectParts()); }
    Routine CollectParts();

    std::vector<Ref<PlayerLoadoutAnimation>> animators;
    bool collected = false;
};

}  // namespace rm
