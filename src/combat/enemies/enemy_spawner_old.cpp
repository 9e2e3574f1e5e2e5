/*
 * Fills a random horde layout point by point as this object moves down. Enabling copies the
 * layout's points and deals the stronger pools out among those that can level up; each update then
 * looks at the current point alone and spawns its enemy once it is low enough. That relies on the
 * points being sorted by height, since a high point early in the list would hold back the lower
 * ones after it.
 */
#include "combat/enemies/enemy_spawner_old.h"

#include <stdexcept>

#include "combat/enemies/enemy_killable.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

constexpr float dueAboveTop = 0.5f;

}  // namespace

void EnemySpawnerOld::OnEnabled() {
    if (!spawnerRegionPreset) throw std::invalid_argument("spawnerRegionPreset cannot be null");
    const Ref<SpawnerHordeLayoutPreset> layout = spawnerRegionPreset->GetRandomHordeLayout();
    // Without a layout there are no points, and OnUpdate returns at once.
    spawnPoints = layout ? layout->SpawnPoints() : std::vector<SpawnPoint>{};
    levelUpSpawnPointIndexes.clear();
    for (int i = 0; i < static_cast<int>(spawnPoints.size()); ++i) {
        if (spawnPoints[i].canLevelUp) levelUpSpawnPointIndexes.push_back(i);
    }
    tierPlacementBuffer.clear();
    spawnPointsLen = static_cast<int>(spawnPoints.size());
    currentSpawnPointIndex = 0;
    for (int placement = 0; placement < static_cast<int>(enemyTierPlacement.size()); ++placement) {
        for (int n = 0; n < enemyTierPlacement[placement].amount; ++n) {
            // The remaining points keep the default pool.
            if (levelUpSpawnPointIndexes.empty()) return;
            // The upper bound has to be exclusive, as the result is used as an index.
            const int drawn = Random::Int(0, static_cast<int>(levelUpSpawnPointIndexes.size()));
            tierPlacementBuffer[levelUpSpawnPointIndexes[drawn]] = placement;
            // Removing the drawn point keeps a later draw from giving it a second placement. With
            // points 0, 3 and 5 and amounts 2 and 1, all three are claimed, each once.
            levelUpSpawnPointIndexes.erase(levelUpSpawnPointIndexes.begin() + drawn);
        }
    }
}

void EnemySpawnerOld::OnUpdate() {
    if (currentSpawnPointIndex >= spawnPointsLen) return;
    const SpawnPoint& spawn = spawnPoints[currentSpawnPointIndex];
    const Vec3 origin = Object().Position();
    // With the origin at 10, a point at 2 and the screen's top at 11.5, the point is due exactly:
    // 12 is not above 12.
    if (origin.y + spawn.point.y > topScreenHeightWorldUnit->Value() + dueAboveTop) return;
    const auto placement = tierPlacementBuffer.find(currentSpawnPointIndex);
    const auto& channel =
        placement == tierPlacementBuffer.end() ? enemyChannel : enemyTierPlacement[placement->second].channel;
    const Ref<EnemyKillable> enemy = channel->Pool()->Get();
    const Vec3 position = origin + Vec3(spawn.point, 0);
    enemy->Object().SetPosition(position);
    if (const Ref<Body> body = enemy->Rigidbody()) body->MoveTo(position);
    ++currentSpawnPointIndex;
}

}  // namespace rm
