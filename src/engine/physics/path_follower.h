#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/physics/bezier_path.h"
#include "engine/scene/component.h"

namespace rm {

/// Moves its object along a path at a steady speed, in each frame's update and in scaled time, so that a pause stops
/// it. It sets the world position only; turning the object to face its way is left to whoever wants that.
class PathFollower final : public Component {
public:
    std::shared_ptr<const BezierPath> path;
    /// Path units a second. A negative speed runs the path backwards, and its start is then its end.
    float speed = 1;
    PathEnd end = PathEnd::Stop;
    /// How far it has come, as `BezierPath::Fold` reads it. Set it to move the object there at the next update.
    float distance = 0;

    /// Raised after the move that reaches an end: every lap of a loop, every turn of a ping-pong, and once when it
    /// stops. A frame that passes several ends raises it once.
    Event<> onEnd;

private:
    void OnUpdate() override;
    bool Advance(float length);
};

}  // namespace rm
