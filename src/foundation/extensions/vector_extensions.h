#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rm::VectorExtensions {

constexpr Vec3 Add(Vec3 vector, float x, float y, float z) {
    return vector + Vec3(x, y, z);
}
constexpr Vec2 Add(Vec2 vector, float x, float y) {
    return vector + Vec2(x, y);
}

/// A copy with each given component replaced.
constexpr Vec3 With(Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}
constexpr Vec2 With(Vec2 vector, std::optional<float> x = {}, std::optional<float> y = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

/// How far `value` lies along the line from `a` to `b`, from 0 to 1; 0 when the two are the same point.
inline float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const Vec3 line = b - a;
    const float lengthSquared = glm::dot(line, line);
    return lengthSquared == 0 ? 0 : Clamp01(glm::dot(value - a, line) / lengthSquared);
}

}  // namespace rm::VectorExtensions
