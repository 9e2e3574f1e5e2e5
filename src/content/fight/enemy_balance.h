#pragma once

#include <string_view>

#include "combat/enemies/enemy_config.h"
#include "content/fight/actor_rigs.h"
#include "engine/physics/world_shape.h"
#include "foundation/min_max_range.h"

namespace rm {

class JsonNode;

/// The numbers of one kind of enemy, as the designers tune them.
struct EnemyBalance {
    EnemyConfig config;
    /// Multiples of the stage's base health and damage.
    float health = 1;
    float damage = 1;
    float coinDropChance = 0;
    /// How many wait in its pool; 0 for an enemy made anew each time, as the wave boss is.
    int pool = 0;
    /// Coins spilled when it falls: only the wave boss has any.
    MinMaxRangeInt coinSpill;
};

/// The fight's enemy numbers, read once from assets/data/enemies.json and checked as they are read: a mistake stops
/// the game with the file and the field.
struct FightBalance {
    float healthFactor = 1;
    float speedFactor = 1;
    float attackFactor = 1;
    /// The box around the hero that his skills reach, from his feet.
    Vec3 heroRangeCenterOffset{0};
    Vec3 heroRangeSize{0};
    EnemyBalance zombie;
    EnemyBalance spitter;
    EnemyBalance brute;
    EnemyBalance moorKing;

    static const FightBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static FightBalance Parse(std::string_view text);

    const EnemyBalance& Of(Actor actor) const;

private:
    static FightBalance Read(const JsonNode& root);
};

}  // namespace rm
