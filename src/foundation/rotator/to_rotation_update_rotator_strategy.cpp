/*
 * Each call sets the yaw for the time gathered so far and only then adds the frame's share.
 */
#include "foundation/rotator/to_rotation_update_rotator_strategy.h"

#include <algorithm>

#include "engine/time/time.h"

namespace rm {

void ToRotationUpdateRotatorStrategy::Execute(SceneObjectRotator& target) {
    if (!from) from = target.Yaw();
    const float c = std::clamp(elapsed, 0.f, 1.f);
    // Smoothstep, slow at both ends: 0.25 gives 0.15625, 0.5 gives 0.5.
    const float eased = c * c * (3 - 2 * c);
    target.SetYaw(SceneObjectRotator::BlendYaw(*from, to, eased));
    elapsed += Time::Delta() / duration;
    if (eased >= 1) completed = true;
}

void ToRotationUpdateRotatorStrategy::Reset() {
    completed = false;
    from.reset();
    elapsed = 0;
}

}  // namespace rm
