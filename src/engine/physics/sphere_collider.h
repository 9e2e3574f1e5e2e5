#pragma once

#include "engine/physics/collider.h"

namespace rm {

/// A ball. Under an uneven scale it takes the largest axis, so that it stays round and still covers its object.
class SphereCollider final : public Collider {
public:
    /// In the object's own space.
    float radius = 0.5f;

    WorldShape Shape() const override;
};

}  // namespace rm
