#pragma once

#include "engine/core/math.h"

namespace rm {

/// What a canvas in a camera's space asks of its camera: the run's interface lies in the world, in front of the
/// camera, and follows it, so that interface and world positions mix. The camera implements it.
class CanvasCamera {
public:
    virtual ~CanvasCamera() = default;
    /// Window pixels, origin upper left, y down.
    virtual Vec2 WorldToWindow(Vec3 worldPoint) const = 0;
    /// The world point seen at a window point, at the camera's own depth.
    virtual Vec3 WindowToWorld(Vec2 windowPoint) const = 0;
};

}  // namespace rm
