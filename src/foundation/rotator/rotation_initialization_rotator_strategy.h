#pragma once

#include "engine/anim/curve.h"
#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

/// An intro spin whose pace follows a curve of seconds per full turn over the spin's progress.
class RotationInitializationRotatorStrategy final : public SceneObjectRotator::IStartStrategy {
public:
    RotationInitializationRotatorStrategy(Curve curve, float animationDuration)
        : curve(std::move(curve)), animationDuration(animationDuration) {}

    bool IsCompleted() const override { return progress >= 1; }
    void Execute(SceneObjectRotator& target) override;

private:
    Curve curve;
    float animationDuration;
    float progress = 0;
};

}  // namespace rm
