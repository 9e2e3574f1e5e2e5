#include "foundation/rotator/full_rotation_update_rotator_strategy.h"

#include "engine/time/time.h"

namespace rm {

namespace {

constexpr float fullTurn = 360;

}  // namespace

void FullRotationUpdateRotatorStrategy::Execute(SceneObjectRotator& target) {
    target.Turn(fullTurn / duration * Time::Delta());
}

}  // namespace rm
