#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace rm {

/// An axis-aligned box in the world.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// Touching counts.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
};

/// Where a ray first meets a shape.
struct ShapeHit {
    float distance = 0;
    Vec3 point{0};
};

/// A sphere or a turned box, placed in the world: what a collider covers at one moment, or what a query asks about.
/// Every test counts touching as meeting.
struct WorldShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 center{0};
    float radius = 0;
    /// The box's own axes, each of unit length, and its half size along each.
    std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 halfSize{0};

    static WorldShape Sphere(Vec3 center, float radius);
    static WorldShape Box(Vec3 center, Vec3 halfSize, Quat rotation = Quat(1, 0, 0, 0));

    Bounds BoundingBox() const;
    bool Overlaps(const WorldShape& other) const;
    /// The point of the shape nearest to `point`; the point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// `direction` has unit length. A ray that starts inside meets the shape at once.
    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    bool BoxOverlapsBox(const WorldShape& other) const;
};

}  // namespace rm
