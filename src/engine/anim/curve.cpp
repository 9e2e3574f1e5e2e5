/*
 * Sorts keys by time, derives their tangents from a chosen shape and evaluates the curve between
 * neighbouring keys. The slopes in Through and the search in Evaluate both need the order that the
 * constructor sets up.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <limits>

namespace rm {

Curve::Curve(std::vector<CurveKey> keys) : keys(std::move(keys)) {
    std::ranges::sort(this->keys, {}, &CurveKey::time);
}

Curve Curve::Through(const std::vector<Vec2>& points, Shape shape) {
    std::vector<CurveKey> keys;
    keys.reserve(points.size());
    for (const Vec2 point : points) keys.push_back({point.x, point.y});
    Curve curve(std::move(keys));
    std::vector<CurveKey>& sorted = curve.keys;
    const auto slope = [&](std::size_t from, std::size_t to) {
        const float span = sorted[to].time - sorted[from].time;
        // Points that share a time get slope 0 instead of a division by zero.
        return span > 0 ? (sorted[to].value - sorted[from].value) / span : 0.0f;
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == sorted.size();
        switch (shape) {
            case Shape::Linear:
                sorted[i].inTangent = first ? 0 : slope(i - 1, i);
                sorted[i].outTangent = last ? 0 : slope(i, i + 1);
                break;
            case Shape::Step: sorted[i].outTangent = std::numeric_limits<float>::infinity(); break;
            case Shape::Smooth:
                // For (0, 0), (1, 3), (2, 4) the middle slope is (4 - 0) / (2 - 0) = 2; both ends
                // are flat.
                sorted[i].inTangent = sorted[i].outTangent = first || last ? 0 : slope(i - 1, i + 1);
                break;
        }
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave time strictly between the first and last keys, so next has a key
    // before it and the span is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    // Must come before the cubic, where an infinite slope times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Cubic Hermite: the tangents are slopes per unit of time, so they scale with the span.
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // From (0, 0) to (2, 4) with both slopes 2, time 1 gives 0 + 0.5 + 2 - 0.5 = 2, on the
    // straight line.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

}  // namespace rm
