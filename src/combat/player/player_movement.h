#pragma once

#include "engine/scene/component.h"

namespace rm {

class Body;
class FloatVariable;
class PlayerAnimation;

/// Stands the hero at his fixed place near the bottom of the screen, where he walks on the spot while the road
/// scrolls under him, and switches him between walking and standing. The stage events that stop on the road (the
/// merchant, an expedition's prop, the tent) stop him and set him walking again.
class PlayerMovement final : public Component {
public:
    static inline Ref<PlayerMovement> Instance;

    Ref<Body> rb;
    /// Above the screen's bottom edge, in world units.
    float initialPositionDistanceFromTop = 20;
    /// Written once he is placed: enemies and props measure their approach by it.
    Ref<FloatVariable> playerPositionY;
    /// The world height of the screen's bottom edge, which the camera publishes.
    Ref<FloatVariable> bottomScreenHeightWorldUnit;

    float InitialPositionY() const { return initialPositionY; }
    const Ref<Body>& Rigidbody() const { return rb; }

    void StartWalking() const;
    void StopWalking() const;

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<PlayerAnimation> playerAnim;
    float initialPositionY = 0;
};

}  // namespace rm
