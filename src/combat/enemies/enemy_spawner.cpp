/*
 * Plays a list of waves against the scaled clock. Enabling builds one state per wave and notes the
 * time; each update then starts the waves that are due and lets the active ones spawn. A wave's
 * state holds its timer, the interval drawn for the next enemy and the number still to come, so
 * waves do not disturb each other.
 */
#include "combat/enemies/enemy_spawner.h"

#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/wave_enemy.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "runui/hud/warning_ui.h"

namespace rm {
namespace {

float DrawInterval(const Wave& wave) {
    return Random::Float(wave.spawnIntervalRange.x, wave.spawnIntervalRange.y);
}

}  // namespace

int EnemySpawner::CountTotalWaveEnemies() const {
    int total = 0;
    for (const Wave& wave : waves) total += wave.enemy ? wave.enemy->count : 0;
    return total;
}

void EnemySpawner::OnEnabled() {
    // States refer to waves by index, so the wave list must not shrink while the spawner is
    // enabled.
    waveStates.assign(waves.size(), {});
    for (std::size_t index = 0; index < waveStates.size(); ++index) waveStates[index].waveId = static_cast<int>(index);
    initialTime = Time::Now();
}

void EnemySpawner::OnUpdate() {
    for (WaveState& state : waveStates) {
        const Wave& wave = waves[static_cast<std::size_t>(state.waveId)];
        if (!state.hasStarted && Time::Now() >= initialTime + wave.startTime) StartWave(state);
        if (state.isActive && state.remainingCount > 0) SpawnFrom(state);
    }
}

void EnemySpawner::StartWave(WaveState& state) const {
    const Wave& wave = waves[static_cast<std::size_t>(state.waveId)];
    state.isActive = true;
    state.hasStarted = true;
    state.spawnTimer = 0;
    // A wave without an enemy gets a count of 0, which keeps OnUpdate from calling SpawnFrom,
    // where the enemy is dereferenced.
    state.remainingCount = wave.enemy ? wave.enemy->count : 0;
    state.nextSpawnInterval = DrawInterval(wave);
    if (!wave.enemy || !wave.enemy->warning) return;
    if (WarningUI::instance) WarningUI::instance->PlayAnimation(wave.enemy->warning);
    // The first enemy waits for the banner to be read.
    state.nextSpawnInterval += warningDelay;
}

void EnemySpawner::SpawnFrom(WaveState& state) const {
    const Wave& wave = waves[static_cast<std::size_t>(state.waveId)];
    state.spawnTimer += Time::Delta();
    // The count bounds the loop, so even an interval of 0 ends it.
    while (state.spawnTimer >= state.nextSpawnInterval && state.remainingCount > 0) {
        // Subtracting rather than zeroing keeps the time left over. With the timer at 1.3 and an
        // interval of 0.5, one enemy spawns and 0.8 remains; if 0.6 is drawn next, a second spawns
        // in the same frame and 0.2 carries on.
        state.spawnTimer -= state.nextSpawnInterval;
        SpawnEnemy(*wave.enemy);
        --state.remainingCount;
        if (state.remainingCount == 0) {
            state.isActive = false;
        } else {
            state.nextSpawnInterval = DrawInterval(wave);
        }
    }
}

void EnemySpawner::SpawnEnemy(const WaveEnemy& enemy) const {
    const Vec3 position(Random::Float(enemy.spawnPositionBoundsX.x, enemy.spawnPositionBoundsX.y),
                        topScreenHeightWorldUnit->Value() + spawnAboveTop, 0);
    // An enemy of neither kind spawns nothing, yet SpawnFrom still counts it off.
    if (const auto* pooled = dynamic_cast<const WaveEnemyPool*>(&enemy)) {
        const Ref<EnemyKillable> spawned = pooled->enemyChannel->Pool()->Get();
        spawned->Object().SetPosition(position);
    } else if (const auto* made = dynamic_cast<const WaveEnemyTemplate*>(&enemy)) {
        Instantiate<EnemyKillable>(made->enemyPrefab, nullptr, position);
    }
}

}  // namespace rm
