#pragma once

#include "combat/pickups/pick_up_animation_base.h"

namespace rm {

class ParticleSystem;

/// A coin's flight: its visual chases the hero, taking longer the higher it lay, on a curve drawn at random between
/// two that start slow. Each time the coin is taken from its pool its visual shows again where it belongs.
class PickUpAnimationCoin final : public PickUpAnimationBase {
public:
    /// Authored for the look; the flight does not play it.
    Ref<ParticleSystem> shineParticle;
    /// Seconds of flight per world unit above the hero.
    float baseDuration = 0.1f;
    float overshootMin = 0;
    float overshootMax = 0;
    /// The child that flies.
    Ref<SceneObject> visual;

    void Play(SceneObject& transformThatPickedUp) override;
    float AnimationTime() const { return animationTime; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Follow();
    void Land();

    float animationTime = 0;
    Vec3 initialVisualPosition{0};
    Vec3 restLocalPosition{0};
    Ref<SceneObject> transformThatPickedUp;
};

}  // namespace rm
