#pragma once

#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace rm {

/// The box around the hero within which skills and the gun find targets. The battle system computes it once, when it
/// starts, and the box is shared class-wide, as the target finder reads it at every physics step.
class PlayerRange final : public Component {
public:
    /// From the hero's position to the box's centre.
    Vec3 centerOffset{0};
    Vec3 size{0};

    /// The box centred at this object's position plus `centerOffset`, `size` across.
    void CalculateBounds();
    static const rm::Bounds& Bounds() { return bounds; }

private:
    static inline rm::Bounds bounds;
};

}  // namespace rm
