#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace rm {

class SceneObject;

/// What a path does with a distance beyond either of its ends.
enum class PathEnd {
    Loop,      ///< Starts over from the other end.
    PingPong,  ///< Turns back, and turns again at the start.
    Stop,      ///< Stays at the end.
};

/// Cubic Bezier segments joined end to end, sampled by the distance along them. A path does not change once made;
/// followers share it.
///
/// Each point has two handles, written as offsets from it so that moving a point carries them along. A closed path
/// also runs from its last point back to its first. The points lie in the world, or in the space of the object given
/// as `space`, so that the path goes wherever that object goes; distances are measured in the path's own space, so
/// that object's scale does not change them.
class BezierPath {
public:
    struct Point {
        Vec3 position{0};
        Vec3 handleIn{0};   ///< Shapes the segment that ends here.
        Vec3 handleOut{0};  ///< Shapes the segment that starts here.
    };

    BezierPath() = default;
    explicit BezierPath(std::vector<Point> points, bool closed = false, Ref<SceneObject> space = nullptr);

    const std::vector<Point>& Points() const { return points; }
    bool IsClosed() const { return closed; }
    int SegmentCount() const;
    float Length() const { return samples.empty() ? 0 : samples.back().distance; }

    /// Where `distance` falls under `end`, from 0 to `Length()`. A ping-pong's distance counts there and back.
    float Fold(float distance, PathEnd end) const;
    /// The point at `distance` along the path, in the world. Throws for a path with no points, and when the object
    /// it lies in is gone.
    Vec3 PositionAt(float distance, PathEnd end = PathEnd::Stop) const;
    /// The path's own forward direction at `distance`, of unit length, in the world; a ping-pong on its way back
    /// still gets the forward one. Zero on a path of one point.
    Vec3 DirectionAt(float distance, PathEnd end = PathEnd::Stop) const;

private:
    struct Sample {
        float distance;
        float place;  // The segment's index plus how far into it, from 0 to 1.
    };

    void Measure();
    float PlaceAt(float distance) const;
    Vec3 LocalPosition(float place) const;
    Vec3 LocalDirection(float place) const;
    Mat4 ToWorld() const;

    std::vector<Point> points;
    bool closed = false;
    bool inObject = false;
    Ref<SceneObject> space;
    std::vector<Sample> samples;
};

}  // namespace rm
