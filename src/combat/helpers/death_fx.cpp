/*
 * Takes an effect from the channel's pool and places it before playing, so the burst starts at the
 * given position.
 */
#include "combat/helpers/death_fx.h"

#include "engine/render/particle_system.h"

namespace rm {

void TryPlayDeathFX(const Ref<ObjectPoolBehaviourChannel<ParticleSystem>>& channel, Vec3 position) {
    if (!channel) return;
    const Ref<ParticleSystem> effect = channel->Pool()->Get();
    effect->Object().SetPosition(position);
    effect->Play(true);
}

}  // namespace rm
