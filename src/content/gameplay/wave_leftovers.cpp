/*
 * Empties each listed enemy pool in one call, passing over any channel that has no pool just then.
 */
#include "content/gameplay/wave_leftovers.h"

#include "combat/enemies/enemy_killable.h"

namespace rm {

void WaveLeftovers::TakeBack() const {
    for (const Ref<ObjectPoolBehaviourChannel<EnemyKillable>>& channel : enemyChannels) {
        if (const Ref<ObjectPoolBehaviour<EnemyKillable>> pool = channel->Pool()) pool->ReleaseAllActive();
    }
}

}  // namespace rm
