#include "content/fight/enemy_balance.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "combat/enemies/enemy_config.h"
#include "engine/assets/json_node.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/enemies.json";
// Enough points along each arc that none between them could stray from the box unseen.
constexpr int arcSamples = 16;

Vec2 ReadPair(const JsonNode& node) {
    if (!node.IsList() || node.Size() != 2) node.Fail("expected two numbers");
    return {node[0].Float(), node[1].Float()};
}

float ReadAtLeast(const JsonNode& node, std::string_view key, float least) {
    const float value = node[key].Float();
    if (!(value >= least)) node[key].Fail(fmt::format("must be at least {}", least));
    return value;
}

float ReadFraction(const JsonNode& node, std::string_view key) {
    const float value = node[key].Float();
    if (!(value >= 0 && value <= 1)) node[key].Fail("must be from 0 to 1");
    return value;
}

/// Every point an enemy may attack from must be one the hero can hit back, or the battle never ends.
void CheckArcInsideHeroRange(const JsonNode& node, const EnemyConfig& config, const FightBalance& balance) {
    const Vec3 center = balance.heroRangeCenterOffset;
    const Vec3 half = balance.heroRangeSize / 2.0f;
    for (int i = 0; i <= arcSamples; ++i) {
        const float angle =
            config.angleEnd + (config.angleStart - config.angleEnd) * static_cast<float>(i) / arcSamples;
        const Vec3 point =
            EnemyAttackHelper::GetPointInAttackRange(0, config.range, angle, config.radius.x, config.radius.y);
        if (std::abs(point.x - center.x) > half.x || std::abs(point.y - center.y) > half.y) {
            node.Fail(fmt::format("attack point at {} degrees ({:.2f}, {:.2f}) lies outside the hero's range", angle,
                                  point.x, point.y));
        }
    }
}

EnemyBalance ReadEnemy(const JsonNode& node, const FightBalance& balance, bool isWaveBoss) {
    EnemyBalance enemy;
    enemy.config = {.chaseSpeed = ReadAtLeast(node, "chaseSpeed", 0),
                    .range = node["range"].Float(),
                    .radius = ReadPair(node["radius"]),
                    .angleStart = node["angleStart"].Float(),
                    .angleEnd = node["angleEnd"].Float(),
                    .shouldApproachPlayerDistance = ReadAtLeast(node, "shouldApproachPlayerDistance", 0)};
    if (enemy.config.chaseSpeed <= 0) node["chaseSpeed"].Fail("must be above 0");
    enemy.health = ReadAtLeast(node, "health", 0);
    if (enemy.health <= 0) node["health"].Fail("must be above 0");
    enemy.damage = ReadAtLeast(node, "damage", 0);
    enemy.coinDropChance = ReadFraction(node, "coinDropChance");
    // The wave boss plays out its fall where it died, so it never goes back to a pool.
    if (isWaveBoss && node.Has("pool")) node["pool"].Fail("a wave boss is made anew for each wave, never pooled");
    if (!isWaveBoss) {
        enemy.pool = node["pool"].Int();
        if (enemy.pool < 1) node["pool"].Fail("must be at least 1");
    }
    if (node.Has("coinSpill")) {
        const JsonNode spill = node["coinSpill"];
        if (!isWaveBoss) spill.Fail("only the wave boss spills loot");
        if (!spill.IsList() || spill.Size() != 2) spill.Fail("expected the least and the most coins");
        enemy.coinSpill = {spill[0].Int(), spill[1].Int()};
        if (enemy.coinSpill.min < 0 || enemy.coinSpill.max < enemy.coinSpill.min) {
            spill.Fail("expected the least and the most coins, in order");
        }
    }
    CheckArcInsideHeroRange(node, enemy.config, balance);
    return enemy;
}

}  // namespace

FightBalance FightBalance::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

const FightBalance& FightBalance::Get() {
    static const FightBalance balance = Read(JsonNode::Load(file));
    return balance;
}

FightBalance FightBalance::Read(const JsonNode& root) {
    FightBalance balance;
    const JsonNode factors = root["factors"];
    balance.healthFactor = ReadAtLeast(factors, "health", 0);
    balance.speedFactor = ReadAtLeast(factors, "speed", 0);
    if (balance.speedFactor <= 0) factors["speed"].Fail("must be above 0, or no enemy ever reaches the hero");
    balance.attackFactor = ReadAtLeast(factors, "attack", 0);
    const JsonNode range = root["heroRange"];
    balance.heroRangeCenterOffset = Vec3(ReadPair(range["centerOffset"]), 0);
    balance.heroRangeSize = Vec3(ReadPair(range["size"]), 0);
    const JsonNode enemies = root["enemies"];
    balance.zombie = ReadEnemy(enemies["zombie"], balance, false);
    balance.spitter = ReadEnemy(enemies["spitter"], balance, false);
    balance.brute = ReadEnemy(enemies["brute"], balance, false);
    balance.moorKing = ReadEnemy(enemies["moorKing"], balance, true);
    root.RejectUnread();
    return balance;
}

const EnemyBalance& FightBalance::Of(Actor actor) const {
    switch (actor) {
        case Actor::Zombie: return zombie;
        case Actor::Spitter: return spitter;
        case Actor::Brute: return brute;
        case Actor::MoorKing: return moorKing;
        case Actor::Hero: break;
    }
    throw std::invalid_argument("The hero is no enemy");
}

}  // namespace rm
