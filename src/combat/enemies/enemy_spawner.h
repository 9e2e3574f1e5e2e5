#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"
#include "run/events/battle_difficulty_so.h"

namespace rm {

class WaveEnemy;

/// One wave of a battle: when it starts after the fight begins, and how far apart its enemies come.
struct Wave {
    float startTime = 0;
    Ref<WaveEnemy> enemy;
    /// (min, max) seconds between two spawns.
    Vec2 spawnIntervalRange{0};
};

/// Releases a battle's waves once enabled: each wave, from its start time on, spawns its enemies one at a time at
/// random intervals just above the top of the screen, the first one interval after the wave starts (half a second
/// more when a warning announces it). Waves run side by side, and a long frame may spawn several enemies. Time is
/// scaled, so the battle's speed-up hurries the waves too. Enabling starts the waves afresh; disabling stops them.
class EnemySpawner final : public Component {
public:
    /// Enemies appear this far above the top edge.
    static constexpr float spawnAboveTop = 0.5f;
    /// The extra wait before a wave's first enemy while its warning shows.
    static constexpr float warningDelay = 0.5f;

    Ref<FloatVariable> topScreenHeightWorldUnit;
    /// Set before the spawner is enabled.
    std::vector<Wave> waves;
    /// Kept for the battle; the spawner does not act on it.
    BattleDifficultySO::Type difficultyType = BattleDifficultySO::Type::Default;

    void SetWaves(std::vector<Wave> newWaves) { waves = std::move(newWaves); }
    void SetDifficultyType(BattleDifficultySO::Type type) { difficultyType = type; }
    int CountTotalWaveEnemies() const;

private:
    struct WaveState {
        int waveId = 0;
        bool isActive = false;
        bool hasStarted = false;
        float spawnTimer = 0;
        int remainingCount = 0;
        float nextSpawnInterval = 0;
    };

    void OnEnabled() override;
    void OnUpdate() override;
    void StartWave(WaveState& state) const;
    void SpawnFrom(WaveState& state) const;
    void SpawnEnemy(const WaveEnemy& enemy) const;

    std::vector<WaveState> waveStates;
    float initialTime = 0;
};

}  // namespace rm
