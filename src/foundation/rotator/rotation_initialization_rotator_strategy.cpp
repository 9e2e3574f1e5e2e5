#include "foundation/rotator/rotation_initialization_rotator_strategy.h"

#include <algorithm>

#include "engine/time/time.h"

namespace rm {

namespace {

constexpr float fullTurn = 360;

}  // namespace

void RotationInitializationRotatorStrategy::Execute(SceneObjectRotator& target) {
    progress = std::clamp(progress + Time::Delta() / animationDuration, 0.f, 1.f);
    target.Turn(fullTurn / curve.Evaluate(progress) * Time::Delta());
}

}  // namespace rm
