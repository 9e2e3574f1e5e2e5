#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class Body;
class EnemyShooterKillable;
class EnemyShooterLogic;

/// A shooter's flight: from wherever it was spawned along a bent curve to a random spot in the upper part of the
/// hero's range, on the side it came from, then a gentle bob in place while its logic shoots. It runs in the physics
/// step, and starts over at every enable, as a reused shooter is spawned somewhere new.
class EnemyShooterMovement final : public Component {
public:
    enum class State : std::int32_t { CalculatingPosition = 0, Entering = 1, Attacking = 2 };

    /// Segments that measure the curve's length.
    static constexpr int curveSamples = 50;
    /// The flight counts as arrived from here, so that a last short step cannot leave it hanging short of the end.
    static constexpr float arrivedAt = 0.99f;
    /// How far in from the range's sides, how far up from its bottom and down from its top the end may lie.
    static constexpr float sideMargin = 0.5f;
    static constexpr float bottomMargin = 6;
    static constexpr float topMargin = 1;
    static constexpr float hoverDrop = 0.3f;
    static constexpr float hoverSecondsMin = 1;
    static constexpr float hoverSecondsMax = 1.5f;

    Ref<EnemyShooterKillable> killable;
    Ref<EnemyShooterLogic> logic;
    Ref<Body> rb;
    /// Units a second along the curve.
    float speed = 5;
    /// Bends the curve: the control point is the start plus this times the straight distance to the end.
    Vec2 anchor{-0.3f, 0};

    State GetState() const { return state; }
    float Progress() const { return t; }
    Vec3 EndPoint() const { return endPoint; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    void CalculatePosition();
    void Enter();
    void StartHovering();
    Vec3 PointAt(float at) const;

    State state = State::CalculatingPosition;
    float t = 0;
    float currentDistance = 0;
    float totalCurveLength = 0;
    Vec3 startPoint{0};
    Vec3 controlPoint{0};
    Vec3 endPoint{0};
};

}  // namespace rm
