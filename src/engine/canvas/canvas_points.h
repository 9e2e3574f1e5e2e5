#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rm {

class SceneObject;

/// Conversions between window pixels and the spaces of objects on a canvas. A window point is taken to the plane of
/// the object's rectangle, so turned and tilted objects convert exactly; an object scaled flat has no such point.
class CanvasPoints {
public:
    /// Empty when the object is on no canvas or is scaled to nothing.
    static std::optional<Vec2> WindowToLocal(const SceneObject& object, Vec2 windowPoint);
    static std::optional<Vec3> WindowToWorld(const SceneObject& object, Vec2 windowPoint);
    static Vec2 LocalToWindow(const SceneObject& object, Vec2 localPoint);
    /// Where a point of the world space of `object`'s canvas shows in the window.
    static Vec2 WorldToWindow(const SceneObject& object, Vec3 worldPoint);
    /// Whether the window point falls inside the object's rectangle.
    static bool RectContains(const SceneObject& object, Vec2 windowPoint);

    /// Inverts the mapping of a local plane to the window.
    static std::optional<Vec2> Unproject(const Mat4& localToWindow, Vec2 windowPoint);
};

}  // namespace rm
