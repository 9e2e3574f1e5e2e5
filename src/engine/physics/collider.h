#pragma once

#include <cstdint>

#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace rm {

/// A region of its object that meets other colliders and that queries find. It takes part while it is enabled and its
/// object is active, on the object's layer (see `CollisionLayers`). Its size follows the object's world scale.
///
/// Nothing here pushes colliders apart: a pair of them only reports that they touch, through the trigger hooks of
/// every component on both objects (see `Physics` for when each is sent). Colliders on one object, or under the same
/// nearest `Body`, move as one and never meet each other.
class Collider : public Component {
public:
    /// In the object's own space.
    Vec3 center{0};
    /// Two colliders meet when at least one is a trigger. Every collider is one until told otherwise; queries find
    /// both kinds.
    bool isTrigger = true;

    Collider();

    /// The region as it lies in the world now.
    virtual WorldShape Shape() const = 0;
    /// The axis-aligned box around the region.
    Bounds WorldBounds() const { return Shape().BoundingBox(); }
    /// The point of `WorldBounds` nearest to `point`, which is `point` itself when it lies inside.
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

protected:
    /// The object's world placement taken apart: exact unless a stretched parent turns it.
    struct Placement {
        Vec3 center{0};
        std::array<Vec3, 3> axes;
        Vec3 scale{1};  ///< Never negative: a mirrored collider covers the same region.
    };
    Placement WorldPlacement() const;

private:
    friend class Physics;
    friend class TriggerContacts;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    std::uint32_t serial;    // Creation order, which orders every result.
    std::uint32_t term = 0;  // Counts the times it began or stopped taking part, so that a contact knows it is stale.
    std::size_t slot = notListed;  // Its place in the physics world's list.

    static constexpr std::size_t notListed = ~std::size_t{0};
};

}  // namespace rm
