#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class EnemyKillable;

/// Clears the road when a wave event is over: every enemy still out goes back to its pool unkilled, so that none
/// lingers into the next day's walk and no kill is counted for it.
class WaveLeftovers final : public Component {
public:
    std::vector<Ref<ObjectPoolBehaviourChannel<EnemyKillable>>> enemyChannels;

    void TakeBack() const;
};

}  // namespace rm
