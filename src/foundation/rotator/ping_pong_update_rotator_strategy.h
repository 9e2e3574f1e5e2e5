#pragma once

#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

/// Swings back and forth between two turns (degrees), easing at each end, `duration` seconds each way.
class PingPongUpdateRotatorStrategy final : public SceneObjectRotator::IUpdateStrategy {
public:
    PingPongUpdateRotatorStrategy(float fromAngleX, float toAngleX, float duration)
        : from(fromAngleX), to(toAngleX), duration(duration) {}

    bool IsCompleted() const override { return false; }
    void Execute(SceneObjectRotator& target) override;

private:
    float from;
    float to;
    float duration;
    float elapsed = 0;
};

}  // namespace rm
