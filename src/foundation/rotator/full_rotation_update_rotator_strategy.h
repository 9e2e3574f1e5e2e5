#pragma once

#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

/// A steady spin, one full turn every `duration` seconds, that never ends.
class FullRotationUpdateRotatorStrategy final : public SceneObjectRotator::IUpdateStrategy {
public:
    explicit FullRotationUpdateRotatorStrategy(float duration) : duration(duration) {}

    bool IsCompleted() const override { return false; }
    void Execute(SceneObjectRotator& target) override;

private:
    float duration;
};

}  // namespace rm
