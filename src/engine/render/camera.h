#pragma once

#include "engine/canvas/canvas_camera.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// Looks at the world along +z from its object's position, without perspective: the orthographic size is half the
/// height of the view in world units, and the width follows the screen's aspect. The first enabled camera is the
/// main one, which draws the world. It does not turn with its object.
class Camera final : public Component, public CanvasCamera {
public:
    /// A line into the world, for picking what lies under a window point.
    struct Ray {
        Vec3 origin{0};
        Vec3 direction{0, 0, 1};
    };

    /// The camera the world is drawn through, or empty when none is enabled.
    static Ref<Camera> Main();

    float OrthographicSize() const { return orthographicSize; }
    /// Throws unless it is above 0.
    void SetOrthographicSize(float size);

    /// The part of the world plane in view.
    Rect ViewRect() const;
    bool IsInView(const Rect& worldBox) const { return ViewRect().Overlaps(worldBox); }
    float PixelsPerWorldUnit() const;

    /// Window pixels have their origin at the upper left and y down; the depth of a world point plays no part.
    Vec2 WorldToWindow(Vec3 world) const;
    Vec3 WindowToWorld(Vec2 window, float z = 0) const;
    /// Maps world points to window pixels (z is kept), for drawers that transform many points.
    Mat4 WorldToWindowMatrix() const override;
    Vec2 WorldToCanvas(Vec3 world) const;
    Vec3 CanvasToWorld(Vec2 canvas, float z = 0) const;
    /// Starts at the camera's depth and points into the world.
    Ray WindowPointToRay(Vec2 window) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float orthographicSize = 5;
};

}  // namespace rm
