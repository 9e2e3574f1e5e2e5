/*
 * Advances an intro spin: progress moves first, then sets the pace, so a curve value of 2 turns
 * 180 degrees a second.
 */
#include "foundation/rotator/rotation_initialization_rotator_strategy.h"

#include <algorithm>

#include "engine/time/time.h"

namespace rm {

void RotationInitializationRotatorStrategy::Execute(SceneObjectRotator& target) {
    progress = std::clamp(progress + Time::Delta() / animationDuration, 0.f, 1.f);
    target.Turn(SceneObjectRotator::fullTurn / curve.Evaluate(progress) * Time::Delta());
}

}  // namespace rm
