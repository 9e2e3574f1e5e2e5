#pragma once

#include "engine/physics/collider.h"

namespace rm {

/// A box that turns with its object.
class BoxCollider final : public Collider {
public:
    /// Edge lengths in the object's own space.
    Vec3 size{1};

    WorldShape Shape() const override;
};

}  // namespace rm
