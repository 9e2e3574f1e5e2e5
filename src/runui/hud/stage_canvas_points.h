#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rm {

class SceneObject;

/// Where a point of the stage shows on the run's interface: the player camera takes it to the window, and the
/// window point goes onto the plane of an interface rectangle. Empty without a player camera, or where the
/// rectangle cannot take the point.
class StageCanvasPoints {
public:
    /// In `rect`'s own space, whose origin is its pivot.
    static std::optional<Vec2> ToLocal(const SceneObject& rect, Vec3 stagePoint);
    /// In the world space of `rect`'s canvas, on the rectangle's plane.
    static std::optional<Vec3> ToCanvasWorld(const SceneObject& rect, Vec3 stagePoint);
};

}  // namespace rm
