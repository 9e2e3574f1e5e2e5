#pragma once

#include "engine/core/math.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class ParticleSystem;

/// Plays an effect from the pool of `channel` at `position`, with its children; nothing without a channel. Bullets,
/// homing shots and enemies end this way.
void TryPlayDeathFX(const Ref<ObjectPoolBehaviourChannel<ParticleSystem>>& channel, Vec3 position);

}  // namespace rm
