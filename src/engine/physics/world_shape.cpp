/*
 * Answers geometric queries on spheres and turned boxes: bounds, nearest point, overlap and
 * raycast. The two factories make the sizes non-negative and the axes unit length, and the tests
 * rely on that without checking again. Box queries project onto the box's own axes, so a turned
 * box is handled like a straight one around its centre. A sphere against a box reduces to the
 * box's nearest point, and only two boxes need the separating axis test.
 */
#include "engine/physics/world_shape.h"

namespace rm {
namespace {

// Keeps the box test sound when two edges are parallel and their cross product is nearly zero.
constexpr float parallelSlack = 1e-6f;

}  // namespace

WorldShape WorldShape::Sphere(Vec3 center, float radius) {
    return {.kind = Kind::Sphere, .center = center, .radius = std::abs(radius)};
}

WorldShape WorldShape::Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    // Only a unit quaternion converts to a pure rotation; another length would scale the axes, and
    // with them every projection.
    const glm::mat3 turn = glm::mat3_cast(glm::normalize(rotation));
    return {.kind = Kind::Box, .center = center, .axes = {turn[0], turn[1], turn[2]}, .halfSize = glm::abs(halfSize)};
}

Bounds WorldShape::BoundingBox() const {
    Vec3 reach(radius);
    if (kind == Kind::Box) {
        // Each axis adds its absolute share to each world direction. A box of half size 1 turned
        // 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x and y, and 1 along z.
        reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    }
    return {center - reach, center + reach};
}

Vec3 WorldShape::ClosestPoint(Vec3 point) const {
    const Vec3 offset = point - center;
    if (kind == Kind::Sphere) {
        // Points inside return before the normalising, so the centre itself, which has no
        // direction, never reaches it.
        return SquaredLength(offset) <= radius * radius ? point : center + Normalized(offset) * radius;
    }
    Vec3 closest = center;
    // With a half size of 2, an offset of 5 along an axis clamps to 2 and one of 1 stays.
    for (int i = 0; i < 3; ++i) closest += axes[i] * std::clamp(glm::dot(offset, axes[i]), -halfSize[i], halfSize[i]);
    return closest;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxOverlapsBox(other);
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
        const float reach = radius + other.radius;
        return SquaredLength(other.center - center) <= reach * reach;
    }
    const WorldShape& sphere = kind == Kind::Sphere ? *this : other;
    const WorldShape& box = kind == Kind::Sphere ? other : *this;
    return SquaredLength(box.ClosestPoint(sphere.center) - sphere.center) <= sphere.radius * sphere.radius;
}

bool WorldShape::BoxOverlapsBox(const WorldShape& other) const {
    // Separating axes: the three faces of each box and the nine crossings of their edges.
    glm::mat3 turn, slack;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            turn[i][j] = glm::dot(axes[i], other.axes[j]);
            slack[i][j] = std::abs(turn[i][j]) + parallelSlack;
        }
    }
    const Vec3 gap = other.center - center;
    const Vec3 t(glm::dot(gap, axes[0]), glm::dot(gap, axes[1]), glm::dot(gap, axes[2]));
    const Vec3& a = halfSize;
    const Vec3& b = other.halfSize;

    for (int i = 0; i < 3; ++i) {
        if (std::abs(t[i]) > a[i] + b[0] * slack[i][0] + b[1] * slack[i][1] + b[2] * slack[i][2]) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float along = t[0] * turn[0][j] + t[1] * turn[1][j] + t[2] * turn[2][j];
        if (std::abs(along) > b[j] + a[0] * slack[0][j] + a[1] * slack[1][j] + a[2] * slack[2][j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reachA = a[i1] * slack[i2][j] + a[i2] * slack[i1][j];
            const float reachB = b[j1] * slack[i][j2] + b[j2] * slack[i][j1];
            // The axis is own edge i crossed with the other's edge j. It has no component along i,
            // so only i1 and i2 appear. It is not normalised, since its length scales both sides
            // alike.
            if (std::abs(t[i2] * turn[i1][j] - t[i1] * turn[i2][j]) > reachA + reachB) return false;
        }
    }
    return true;
}

std::optional<ShapeHit> WorldShape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Vec3 offset = origin - center;
    float entry = 0;
    if (kind == Kind::Sphere) {
        const float along = glm::dot(offset, direction);
        const float outside = SquaredLength(offset) - radius * radius;
        if (outside > 0) {
            // Solves t² + 2·along·t + outside = 0. From 5 units away, aimed at the centre of a
            // sphere of radius 1: along is -5, outside 24, the discriminant 1, and entry 5 - 1 =
            // 4.
            const float discriminant = along * along - outside;
            if (along > 0 || discriminant < 0) return std::nullopt;
            entry = -along - std::sqrt(discriminant);
        }
    } else {
        // The ray is inside the box between its latest entry and earliest exit over the three
        // pairs of faces. Since entry starts at 0, a box behind the origin ends with exit below
        // entry and is missed.
        float exit = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            const float start = glm::dot(offset, axes[i]);
            const float speed = glm::dot(direction, axes[i]);
            // A ray parallel to these faces never crosses them, so only its start decides;
            // dividing would give NaN for a start on a face.
            if (speed == 0) {
                if (std::abs(start) > halfSize[i]) return std::nullopt;
                continue;
            }
            float near = (-halfSize[i] - start) / speed, far = (halfSize[i] - start) / speed;
            if (near > far) std::swap(near, far);
            entry = std::max(entry, near);
            exit = std::min(exit, far);
            if (entry > exit) return std::nullopt;
        }
    }
    if (entry > maxDistance) return std::nullopt;
    return ShapeHit{entry, origin + direction * entry};
}

}  // namespace rm
