#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rm {

/// Moves its object in the physics step, after the components' physics-step hooks and before contacts are found, so
/// that what it touches is judged where it stands after each step. Nothing pushes it. The colliders on its object and
/// on descendants without a body of their own belong to it, and so never meet one another.
class Body final : public Component {
public:
    /// World units per second of scaled time.
    Vec3 velocity{0};

    /// The next step puts the object at this world position, in place of moving it by its velocity. Steps run only
    /// while the body is enabled and its object active, so the move waits for that.
    void MoveTo(Vec3 worldPosition) { target = worldPosition; }

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds);

    std::optional<Vec3> target;
    std::size_t slot = ~std::size_t{0};  // Its place in the physics world's list.
};

}  // namespace rm
