#pragma once

#include "engine/core/math.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class Camera;
class Shake;

/// The one camera of a run, on the same object as the engine camera it drives. It shows more height on screens
/// taller than the reference shape, publishes the world heights of the screen's top and bottom edges every frame
/// (where props and enemies come in and where things leave), tells the stage modules whether a box is in view, and
/// plays camera shakes on its parent. Interface canvases that live in the world take its camera.
class PlayerCamera final : public Component {
public:
    /// Height over width of the screen the scenes are laid out for.
    static constexpr float TARGET_ASPECT_RATIO = 1.778f;

    /// The latest one made; empty once it is gone.
    static inline Ref<PlayerCamera> Instance;

    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> bottomScreenHeightWorldUnit;

    Camera& GetCamera() const { return *camera; }
    /// Writes both edges through their setters, so their listeners hear of it.
    void CalculateScreenMinMaxWorldUnitVariables();
    /// Whether the box meets the view as it was when the camera was made.
    bool IsBoundsVisible(const Bounds& bounds) const;
    /// Nothing without a shake.
    void Shake(const rm::Shake* shake) const;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void AdjustToAspect();

    Ref<Camera> camera;
    // The stage moves under a still camera, so the view is measured once.
    Rect frustum;
};

}  // namespace rm
