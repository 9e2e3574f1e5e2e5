#pragma once

#include <optional>

#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

/// Eases from wherever the item is when it first runs to one turn (degrees) over `duration` seconds, then completes.
class ToRotationUpdateRotatorStrategy final : public SceneObjectRotator::IUpdateStrategy {
public:
    ToRotationUpdateRotatorStrategy(float toAngleX, float duration) : to(toAngleX), duration(duration) {}

    bool IsCompleted() const override { return completed; }
    void Execute(SceneObjectRotator& target) override;
    /// Lets it run again, from the turn the item has then.
    void Reset();

private:
    float to;
    float duration;
    std::optional<float> from;
    float elapsed = 0;
    bool completed = false;
};

}  // namespace rm
