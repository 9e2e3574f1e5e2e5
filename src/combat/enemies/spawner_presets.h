#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/math.h"

namespace rm {

/// One place of a horde, relative to its spawner; a stronger enemy may stand on it when `canLevelUp`.
struct SpawnPoint {
    Vec2 point{0};
    bool canLevelUp = false;
};

/// The shape of one horde. Its points are kept lowest first, the order in which they come into view.
class SpawnerHordeLayoutPreset final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const std::vector<SpawnPoint>& SpawnPoints() const { return points; }
    void SetPoints(std::vector<SpawnPoint> value);

private:
    std::vector<SpawnPoint> points;
};

/// A stretch of road and the hordes that may fill it.
class SpawnerRegionPreset final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Vec2 region{0};
    std::vector<Ref<SpawnerHordeLayoutPreset>> hordeLayoutPresets;

    /// One of the layouts, drawn evenly; none when there are none.
    Ref<SpawnerHordeLayoutPreset> GetRandomHordeLayout() const;
};

}  // namespace rm
