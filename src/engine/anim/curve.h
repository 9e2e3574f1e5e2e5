#pragma once

#include <vector>

#include "engine/core/math.h"

namespace rm {

/// One key of a curve: a value at a time, with the slopes by which the curve arrives and leaves.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A float that changes over time through keys, for animation tracks, authored eases and designer-tuned tables.
/// Between two keys it follows the cubic that meets both values with their tangents; an infinite tangent holds the
/// value until the next key. Before the first key and after the last it keeps their values. An empty curve is 0.
class Curve {
public:
    /// How `Through` chooses tangents.
    enum class Shape {
        Linear,  ///< Straight lines from key to key.
        Step,    ///< Each value holds until the next key.
        Smooth,  ///< Slopes that pass each key level with its neighbours, so motion has no corners.
    };

    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<CurveKey> keys);
    /// A curve whose tangents follow `shape`, through points given as (time, value).
    static Curve Through(const std::vector<Vec2>& points, Shape shape = Shape::Linear);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue) {
        return Through({{startTime, startValue}, {endTime, endValue}});
    }

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<CurveKey> keys;
};

}  // namespace rm
