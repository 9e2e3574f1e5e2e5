#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace rm {

class Animator;
class AnimatorController;

/// One layer of a dressed avatar (the vehicle, the body or the head), each with its own animator, which the
/// loadout's animation controller drives together.
class PlayerLoadoutAnimation final : public Component {
public:
    enum class AnimationPart : std::int32_t { VEHICLE = 0, BODY = 1, HEAD = 2 };

    static constexpr const char* turnState = "Turn";
    static constexpr const char* idleState = "Idle";

    AnimationPart animationPart = AnimationPart::BODY;

    AnimationPart GetAnimationPart() const { return animationPart; }
    void SetAnimationPart(AnimationPart part) { animationPart = part; }
    const Ref<Animator>& Anim() const { return anim; }

    /// A part made without an animator is given one.
    void SetAnimatorController(const AnimatorController* controller);
    void ToggleEnable(bool enabled) const;
    /// Holds the turn pose scrubbed by `amount`, from -1 (fully one way) to 1 (fully the other).
    void PlayTurn(float amount) const;
    void PlayIdle() const;

private:
    void OnCreated() override;

    Ref<Animator> anim;
};

}  // namespace rm
