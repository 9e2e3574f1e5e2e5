#include "foundation/rotator/ping_pong_update_rotator_strategy.h"

#include <cmath>

#include "engine/time/time.h"

namespace rm {

void PingPongUpdateRotatorStrategy::Execute(SceneObjectRotator& target) {
    // Up from 0 to 1 over one duration and back down over the next.
    const float p = 1 - std::abs(std::fmod(elapsed / duration, 2.f) - 1);
    const float eased = p * p * (3 - 2 * p);
    target.SetYaw(SceneObjectRotator::BlendYaw(from, to, eased));
    elapsed += Time::Delta();
}

}  // namespace rm
