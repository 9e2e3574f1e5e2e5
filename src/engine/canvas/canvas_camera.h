#pragma once

#include "engine/core/math.h"

namespace rm {

/// What a canvas in a camera's space asks of its camera: the run's interface lies in the world, in front of the
/// camera, and follows it, so that interface and world positions mix. The camera implements it; being a component,
/// its object's depth tells the canvas how far forward to stand.
class CanvasCamera {
public:
    virtual ~CanvasCamera() = default;
    /// Maps world points to window pixels (origin upper left, y down), keeping z. Orthographic, so it is affine.
    virtual Mat4 WorldToWindowMatrix() const = 0;
};

}  // namespace rm
