/*
 * Advances a steady spin by frame time: a `duration` of 4 gives 90 degrees a second.
 */
#include "foundation/rotator/full_rotation_update_rotator_strategy.h"

#include "engine/time/time.h"

namespace rm {

void FullRotationUpdateRotatorStrategy::Execute(SceneObjectRotator& target) {
    target.Turn(SceneObjectRotator::fullTurn / duration * Time::Delta());
}

}  // namespace rm
