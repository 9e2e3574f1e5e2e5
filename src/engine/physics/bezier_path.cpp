/*
 * Finds the world position or direction at a distance along a path. The constructor measures the
 * curve once into a table of distances and places; each query then folds its distance into the
 * path's length, looks up the place, evaluates that segment's cubic and takes the result into the
 * world.
 */
#include "engine/physics/bezier_path.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace rm {
namespace {

// Enough that the distance between two samples is straight to well within a hundredth of the segment.
constexpr int samplesPerSegment = 64;
// How far either side of a cusp to look for a direction.
constexpr float directionProbe = 1e-3f;

struct Cubic {
    Vec3 p0, p1, p2, p3;

    Vec3 At(float t) const {
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // The derivative by t, not by distance, so callers use its direction and not its length.
    Vec3 Slope(float t) const {
        const float u = 1 - t;
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};

/// The segment that `place` falls in, and how far into it.
std::pair<Cubic, float> CurveAt(const std::vector<BezierPath::Point>& points, int segments, float place) {
    // Place 1.25 is a quarter into segment 1. The clamp puts the very end, place 3 of three
    // segments, at the end of segment 2 and not in a segment that does not exist.
    const int segment = std::clamp(static_cast<int>(place), 0, segments - 1);
    const BezierPath::Point& from = points[segment];
    // The remainder brings a closed path's last segment back to point 0; an open path has no
    // segment that wraps.
    const BezierPath::Point& to = points[(segment + 1) % points.size()];
    const Cubic curve{from.position, from.position + from.handleOut, to.position + to.handleIn, to.position};
    return {curve, Clamp01(place - static_cast<float>(segment))};
}

}  // namespace

// `inObject` remembers that a space was given even once that object is gone, so its points are not
// then taken for world points.
BezierPath::BezierPath(std::vector<Point> points, bool closed, Ref<SceneObject> space)
    : points(std::move(points)), closed(closed), inObject(space.Lifetime() != Handle{}), space(space) {
    Measure();
}

int BezierPath::SegmentCount() const {
    const int count = static_cast<int>(points.size());
    // Four points make three segments, or four when closed. A single point makes none, closed or
    // not.
    return count < 2 ? 0 : closed ? count : count - 1;
}

void BezierPath::Measure() {
    if (points.empty()) return;
    samples.push_back({0, 0});
    Vec3 last = points.front().position;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const float place = static_cast<float>(segment) + static_cast<float>(step) / samplesPerSegment;
            const Vec3 here = LocalPosition(place);
            // Adds straight chords, so the length of a bent segment comes out slightly under the
            // true one.
            samples.push_back({samples.back().distance + glm::distance(last, here), place});
            last = here;
        }
    }
}

float BezierPath::Fold(float distance, PathEnd end) const {
    const float length = Length();
    // Also keeps a zero length out of the remainders below, which would give NaN.
    if (length <= 0 || std::isnan(distance)) return 0;
    switch (end) {
        case PathEnd::Stop: return std::clamp(distance, 0.0f, length);
        case PathEnd::Loop: {
            // The remainder keeps the sign of the distance. On a length of 10, -3 becomes 7, 13
            // becomes 3 and exactly 10 becomes 0.
            const float wrapped = std::fmod(distance, length);
            return wrapped < 0 ? wrapped + length : wrapped;
        }
        case PathEnd::PingPong: {
            // One round trip is twice the length. On a length of 10, 13 is 3 into the way back and
            // gives 7; -3 becomes 17 and gives 3.
            float wrapped = std::fmod(distance, 2 * length);
            if (wrapped < 0) wrapped += 2 * length;
            return wrapped > length ? 2 * length - wrapped : wrapped;
        }
    }
    return 0;
}

float BezierPath::PlaceAt(float distance) const {
    // The first sample past the distance, and the one before it: the curve between them is nearly straight.
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (after == samples.begin()) return 0;
    // The full length lands here, as no sample lies past it.
    if (after == samples.end()) return samples.back().place;
    const Sample& before = *std::prev(after);
    const float gap = after->distance - before.distance;
    return Lerp(before.place, after->place, gap > 0 ? (distance - before.distance) / gap : 0);
}

Vec3 BezierPath::LocalPosition(float place) const {
    // Needs at least one point, which Measure and the public queries check first.
    if (SegmentCount() == 0) return points.front().position;
    const auto [curve, t] = CurveAt(points, SegmentCount(), place);
    return curve.At(t);
}

Vec3 BezierPath::LocalDirection(float place) const {
    if (SegmentCount() == 0) return Vec3(0);
    const auto [curve, t] = CurveAt(points, SegmentCount(), place);
    const Vec3 slope = Normalized(curve.Slope(t));
    if (slope != Vec3(0)) return slope;
    // A handle on its own point leaves no slope there; the curve still leaves in some direction.
    const float last = static_cast<float>(SegmentCount());
    // Probes both sides, held within the path: at the start it looks only forward, at the end only
    // back.
    return Normalized(LocalPosition(std::min(place + directionProbe, last)) -
                      LocalPosition(std::max(place - directionProbe, 0.0f)));
}

Mat4 BezierPath::ToWorld() const {
    return inObject ? space->WorldMatrix() : Mat4(1);
}

Vec3 BezierPath::PositionAt(float distance, PathEnd end) const {
    if (points.empty()) throw std::out_of_range("A path with no points has no position");
    // The fourth coordinate of 1 lets the object's translation apply.
    return ToWorld() * glm::vec4(LocalPosition(PlaceAt(Fold(distance, end))), 1);
}

Vec3 BezierPath::DirectionAt(float distance, PathEnd end) const {
    if (points.empty()) throw std::out_of_range("A path with no points has no direction");
    // The 3x3 part leaves translation out, and normalizing again undoes the object's scale.
    return Normalized(glm::mat3(ToWorld()) * LocalDirection(PlaceAt(Fold(distance, end))));
}

}  // namespace rm
