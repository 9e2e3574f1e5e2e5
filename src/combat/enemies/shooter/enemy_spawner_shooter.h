#pragma once

#include <vector>

#include "combat/enemies/shooter/path_config.h"
#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class EnemyKillable;
class FloatVariable;

/// A formation of flyers laid out in a wave module: which enemies, how many and how far apart, along which paths,
/// set off when the module has come this far down the screen. It is authored data: the wave module collects it, and
/// the shooters of the game fly their own curve instead.
class EnemySpawnerShooter final : public Component {
public:
    struct EnemyToSpawn {
        Ref<ObjectPoolBehaviourChannel<EnemyKillable>> objectPoolEnemyChannel;
        int skillId = 0;
        int amount = 0;
        float interval = 0;
    };

    float triggerAreaPercent = 0;
    std::vector<EnemyToSpawn> enemiesToSpawn;
    PathConfig entryPathConfig;
    bool enableCorePath = false;
    PathConfig corePathConfig;
    Ref<FloatVariable> topScreenHeightWorldUnit;

    bool spawned = false;
    float triggerPosition = 0;
};

}  // namespace rm
