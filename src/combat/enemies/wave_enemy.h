#pragma once

#include "engine/core/data_asset.h"
#include "engine/core/math.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class BattleEnemyWarningSO;
class EnemyKillable;
class Template;

/// What one wave releases: how many, across which stretch of the top edge, and what its enemies are worth at the
/// victory. A plain one spawns nothing; its kinds say where the enemies come from.
class WaveEnemy : public DataAsset {
public:
    using DataAsset::DataAsset;

    int count = 0;
    /// (min, max) world x.
    Vec2 spawnPositionBoundsX{0};
    /// (min, max), read by the battle's victory reward.
    Vec2 baseSoftCurrencyVictoryMultiplier{0};
    /// Announced when the wave starts; may be empty.
    Ref<BattleEnemyWarningSO> warning;
};

/// Takes its enemies from a pool.
class WaveEnemyPool final : public WaveEnemy {
public:
    using WaveEnemy::WaveEnemy;

    Ref<ObjectPoolBehaviourChannel<EnemyKillable>> enemyChannel;
};

/// Makes a new enemy from its template for every spawn.
class WaveEnemyTemplate final : public WaveEnemy {
public:
    using WaveEnemy::WaveEnemy;

    const Template* enemyPrefab = nullptr;
};

}  // namespace rm
