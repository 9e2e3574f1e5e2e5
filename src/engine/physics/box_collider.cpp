/*
 * Builds a world box from the object's placement; `glm::abs` keeps a negative size from giving
 * negative half extents.
 */
#include "engine/physics/box_collider.h"

namespace rm {

WorldShape BoxCollider::Shape() const {
    const Placement placement = WorldPlacement();
    return {.kind = WorldShape::Kind::Box,
            .center = placement.center,
            .axes = placement.axes,
            .halfSize = glm::abs(size) * placement.scale / 2.0f};
}

}  // namespace rm
