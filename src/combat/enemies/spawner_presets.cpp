/*
 * Keeps a layout's points in rising height, with equal heights in their given order, and picks a
 * region's layout at random, or null when it has none.
 */
#include "combat/enemies/spawner_presets.h"

#include <algorithm>

#include "engine/core/random.h"

namespace rm {

void SpawnerHordeLayoutPreset::SetPoints(std::vector<SpawnPoint> value) {
    points = std::move(value);
    std::ranges::stable_sort(points, {}, [](const SpawnPoint& spawn) { return spawn.point.y; });
}

Ref<SpawnerHordeLayoutPreset> SpawnerRegionPreset::GetRandomHordeLayout() const {
    if (hordeLayoutPresets.empty()) return nullptr;
    return Random::Pick(hordeLayoutPresets);
}

}  // namespace rm
