#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/missiles/missile_to_spawn.h"
#include "engine/core/math.h"

namespace rm {

class JsonNode;

/// The enemy waves' numbers as the designers tune them, read once from assets/data/waves.json and checked as they
/// are read: the road's speed through the waves, the bat that shoots from the air, the missiles, the barriers and
/// spike fields, and the wave events by name, each the stretches of road it drops in one after another and what
/// each carries. Places on a stretch count from its lower end, x across
/// the road and y up it, in world units.
struct WaveBalance {
    struct Spawn {
        /// The bat, or a kind of data/enemies.json but a wave boss.
        std::string enemy;
        int count = 0;
        float startTime = 0;
        Vec2 spawnInterval{0};
        Vec2 spawnX{0};
    };
    struct Launcher {
        Vec2 at{0};
        WarningType warning = WarningType::STATIC;
        float chance = 1;
    };
    struct Stretch {
        std::vector<Spawn> enemies;
        std::vector<Vec2> barriers;
        std::vector<Vec2> spikes;
        std::vector<Launcher> missiles;
    };
    /// One wave event's road.
    struct WaveSet {
        std::string name;
        std::vector<Stretch> stretches;
    };

    /// World units a second.
    float moduleSpeed = 0;
    float batFlySpeed = 0;
    Vec2 batAnchor{0};
    /// Multiples of the stage's base health and damage.
    float batHealth = 1;
    float batDamage = 1;
    float batCoinDropChance = 0;
    int batPool = 0;
    float batCastTime = 0;
    float batCooldown = 0;
    float batBulletSpeed = 0;
    float missileFallSpeed = 0;
    float missileDamage = 1;
    int missilePool = 0;
    /// Hit points, the same on every stage.
    float barrierDamage = 0;
    float spikeDamage = 0;
    float spikeInterval = 0;
    /// In the file's order.
    std::vector<WaveSet> sets;

    static const WaveBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static WaveBalance Parse(std::string_view text);

    /// The wave event of that name, or null.
    const WaveSet* Find(std::string_view name) const;

private:
    static WaveBalance Read(const JsonNode& root);
};

}  // namespace rm
