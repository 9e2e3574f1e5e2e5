/*
 * Makes a world ball: axis scales of 1, 3 and 2 turn radius 0.5 into 1.5.
 */
#include "engine/physics/sphere_collider.h"

namespace rm {

WorldShape SphereCollider::Shape() const {
    const Placement placement = WorldPlacement();
    const float scale = std::max({placement.scale.x, placement.scale.y, placement.scale.z});
    return WorldShape::Sphere(placement.center, radius * scale);
}

}  // namespace rm
