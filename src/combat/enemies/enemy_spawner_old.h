#pragma once

#include <map>
#include <vector>

#include "combat/enemies/spawner_presets.h"
#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class EnemyKillable;
class FloatVariable;

/// How many of a horde's level-up points take an enemy from a stronger pool.
struct EnemyTierPlacement {
    Ref<ObjectPoolBehaviourChannel<EnemyKillable>> channel;
    int amount = 0;
};

/// The horde spawner of the scrolling road: when enabled it picks a horde layout and which of its level-up points
/// hold stronger enemies; then, as the spawner rides down with the road, each point that comes within half a unit of
/// the screen's top receives its enemy, lowest first and one a frame. No battle uses it now.
class EnemySpawnerOld final : public Component {
public:
    Ref<SpawnerRegionPreset> spawnerRegionPreset;
    /// Where the points that no placement claims take their enemies.
    Ref<ObjectPoolBehaviourChannel<EnemyKillable>> enemyChannel;
    std::vector<EnemyTierPlacement> enemyTierPlacement;
    Ref<FloatVariable> topScreenHeightWorldUnit;

    int SpawnPointsLen() const { return spawnPointsLen; }
    int CurrentSpawnPointIndex() const { return currentSpawnPointIndex; }

private:
    void OnEnabled() override;
    void OnUpdate() override;

    std::vector<SpawnPoint> spawnPoints;
    std::vector<int> levelUpSpawnPointIndexes;
    std::map<int, int> tierPlacementBuffer;  // Point index to placement index.
    int spawnPointsLen = 0;
    int currentSpawnPointIndex = 0;
};

}  // namespace rm
