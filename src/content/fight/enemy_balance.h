#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/enemies/enemy_config.h"
#include "engine/core/math.h"
#include "foundation/min_max_range.h"

namespace rm {

class JsonNode;

/// The three ways an enemy of a battle behaves: the common one walks in and attacks, the elite walks in as one of
/// a kind apart, and the wave boss ends a battle, playing out a fall that spills his loot before the battle is won.
enum class EnemyFamily { Common, Elite, WaveBoss };

/// One kind of enemy, as the designers write it: how it looks and sounds, how it walks and where it attacks from,
/// and its share of the stage's strength.
struct EnemyBalance {
    std::string name;
    EnemyFamily family = EnemyFamily::Common;
    /// Its character file, and the prefix of its clips: "<clips>_walk", "_attack", "_death", and for the common kind
    /// "_walk_side" too.
    std::string art;
    std::string clips;
    /// How tall it stands: its art drawn at this size, its body, and where its numbers and health bar ride.
    float scale = 1;
    /// The cues of its blow as it lands, of a hit taken and of its fall.
    std::string attackCue;
    std::string hitCue;
    std::string deathCue;
    EnemyConfig config;
    /// Multiples of the stage's base health and damage.
    float health = 1;
    float damage = 1;
    float coinDropChance = 0;
    /// How many wait in its pool; 0 for the wave boss, made anew each time.
    int pool = 0;
    /// Coins spilled when it falls: only the wave boss has any.
    MinMaxRangeInt coinSpill;

    bool IsRanged() const { return EnemyAttackHelper::IsRanged(config.range); }
};

/// The fight's enemies, read once from assets/data/enemies.json and checked as they are read: a mistake stops the
/// game with the file and the field. Every kind the file names can be brought in by the battles and, but for the
/// wave bosses, by the road's waves.
struct FightBalance {
    float healthFactor = 1;
    float speedFactor = 1;
    float attackFactor = 1;
    /// The box around the hero that his skills reach, from his feet.
    Vec3 heroRangeCenterOffset{0};
    Vec3 heroRangeSize{0};
    /// In the file's order.
    std::vector<EnemyBalance> enemies;

    static const FightBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static FightBalance Parse(std::string_view text);

    /// The kind of that name, or null.
    const EnemyBalance* Find(std::string_view name) const;
    /// The kind of that name; throws when the file has none.
    const EnemyBalance& Of(std::string_view name) const;

private:
    static FightBalance Read(const JsonNode& root);
};

}  // namespace rm
