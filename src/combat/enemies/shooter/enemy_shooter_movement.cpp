/*
 * Flies the shooter along a quadratic Bezier curve and then leaves it bobbing on an endless tween.
 * The first physics step after enabling fixes the start, end and control points and measures the
 * curve; the next ones advance by distance until the flight counts as arrived. From then on the
 * shooting logic is armed whenever its flag is down.
 */
#include "combat/enemies/shooter/enemy_shooter_movement.h"

#include <algorithm>

#include "combat/enemies/shooter/enemy_shooter_logic.h"
#include "combat/player/player_range.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {

void EnemyShooterMovement::OnEnabled() {
    state = State::CalculatingPosition;
}

void EnemyShooterMovement::OnDisabled() {
    // The hover tween never ends by itself, so it would go on moving a shooter that has been
    // switched off.
    Tweens::Kill(rb->Object());
}

void EnemyShooterMovement::OnPhysicsStep() {
    switch (state) {
        case State::CalculatingPosition: CalculatePosition(); break;
        case State::Entering: Enter(); break;
        case State::Attacking:
            if (!logic->IsAttacking()) logic->Attack();
            break;
    }
}

void EnemyShooterMovement::CalculatePosition() {
    t = 0;
    currentDistance = 0;
    startPoint = rb->Object().Position();

    const Bounds& range = PlayerRange::Bounds();
    const Vec3 centre = range.Center();
    const Vec3 extent = range.Size() / 2.0f;
    // It stays on the side it came from, so that it never crosses the hero's line of fire on its way in.
    const bool fromLeft = startPoint.x <= 0;
    const float x = fromLeft ? Random::Float(centre.x - extent.x + sideMargin, centre.x)
                             : Random::Float(centre.x, centre.x + extent.x - sideMargin);
    // The range must be at least 7 units high to keep these bounds in order. A height of 10 around
    // y = 0 gives 1 to 4.
    const float y = Random::Float(centre.y - extent.y + bottomMargin, centre.y + extent.y - topMargin);
    endPoint = {x, y, 0};

    const float distance = glm::distance(startPoint, endPoint);
    // With the default anchor, a start at (-2, 8) and a distance of 5 put the control point at
    // (-3.5, 8), so the path swings out to the left first.
    controlPoint = {startPoint.x + anchor.x * distance, startPoint.y + anchor.y * distance, startPoint.z};

    totalCurveLength = 0;
    Vec3 previous = startPoint;
    for (int i = 1; i <= curveSamples; ++i) {
        // The sum of short chords stands in for the curve's length.
        const Vec3 next = PointAt(static_cast<float>(i) / curveSamples);
        totalCurveLength += glm::distance(previous, next);
        previous = next;
    }
    state = State::Entering;
}

void EnemyShooterMovement::Enter() {
    currentDistance += speed * Time::Delta();
    // A curve of no length counts as finished, which avoids a division by zero.
    t = totalCurveLength > 0 ? std::clamp(currentDistance / totalCurveLength, 0.0f, 1.0f) : 1;
    rb->MoveTo(PointAt(t));
    if (t >= arrivedAt) StartHovering();
}

void EnemyShooterMovement::StartHovering() {
    SceneObject& body = rb->Object();
    // Yoyo swings between the arrival height and hoverDrop below it; the random duration keeps
    // shooters from bobbing in step.
    Tween::MoveY(body, PointAt(t).y - hoverDrop, Random::Float(hoverSecondsMin, hoverSecondsMax))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::endless, LoopType::Yoyo);
    state = State::Attacking;
}

Vec3 EnemyShooterMovement::PointAt(float at) const {
    const float rest = 1 - at;
    return rest * rest * startPoint + 2 * at * rest * controlPoint + at * at * endPoint;
}

}  // namespace rm
