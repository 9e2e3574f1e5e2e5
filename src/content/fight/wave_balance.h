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
/// spike fields, and what each wave's stretch of road carries. Places on a stretch count from its lower end, x across
/// the road and y up it, in world units.
struct WaveBalance {
    struct Spawn {
        /// "zombie", "spitter", "brute" or "bat".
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
    std::vector<Stretch> waves;

    static const WaveBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static WaveBalance Parse(std::string_view text);

private:
    static WaveBalance Read(const JsonNode& root);
};

}  // namespace rm
