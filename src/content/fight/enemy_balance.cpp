/*
 * Reads the enemy kinds and the fight's shared figures from JSON and checks each kind against the
 * assets and the hero's reach, so that a bad entry fails while the file is read and not in the
 * middle of a fight. Get keeps one balance for the process, Parse makes a separate one from text,
 * and both go through Read. Read sets the hero's range before it reads the kinds, because each
 * kind's arc is measured against it. Find and Of then look kinds up by name.
 */
#include "content/fight/enemy_balance.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/json_node.h"
#include "foundation/audio/audio_cue_so.h"
#include "platform/asset_files.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/enemies.json";
// Enough points along each arc that none between them could stray from the box unseen.
constexpr int arcSamples = 16;
// The order must match EnemyFamily, because ReadFamily casts the position found here: "elite" at 1
// becomes EnemyFamily::Elite.
constexpr std::array familyNames{std::string_view("common"), std::string_view("elite"), std::string_view("waveBoss")};

Vec2 ReadPair(const JsonNode& node) {
    if (!node.IsList() || node.Size() != 2) node.Fail("expected two numbers");
    return {node[0].Float(), node[1].Float()};
}

EnemyFamily ReadFamily(const JsonNode& node) {
    const std::string name = node.String();
    const auto found = std::ranges::find(familyNames, name);
    if (found == familyNames.end()) node.Fail(fmt::format("'{}' is not common, elite or waveBoss", name));
    return static_cast<EnemyFamily>(found - familyNames.begin());
}

std::string ReadCue(const JsonNode& node) {
    std::string cue = node.String();
    try {
        // Looked up only for the exception an unknown name raises, which is turned into a failure
        // on the field that holds it; the cue itself is not kept.
        AudioCueSO::Named(cue);
    } catch (const std::out_of_range&) {
        node.Fail(fmt::format("no cue '{}' in data/audio_cues.json", cue));
    }
    return cue;
}

/// The art and every clip its family plays must be there, or the first fight that brings it would stop.
void CheckLook(const JsonNode& node, const EnemyBalance& enemy) {
    if (!AssetFiles::Exists(fmt::format("art/{}.svg", enemy.art))) {
        node["art"].Fail(fmt::format("no art 'art/{}.svg'", enemy.art));
    }
    std::vector<std::string_view> clips{"walk", "attack", "death"};
    // Only the common kind needs the side walk, so the family must have been read before this
    // check.
    if (enemy.family == EnemyFamily::Common) clips.emplace_back("walk_side");
    for (const std::string_view clip : clips) {
        const std::string path = fmt::format("animations/{}_{}.json", enemy.clips, clip);
        if (!AssetFiles::Exists(path)) node["clips"].Fail(fmt::format("no clip '{}'", path));
    }
}

/// Every point an enemy may attack from must be one the hero can hit back, or the battle never ends.
void CheckArcInsideHeroRange(const JsonNode& node, const EnemyConfig& config, const FightBalance& balance) {
    // The box is kept as center and half size: a center x of 1 with a width of 4 spans -1 to 3,
    // edges included.
    const Vec3 center = balance.heroRangeCenterOffset;
    const Vec3 half = balance.heroRangeSize / 2.0f;
    // Both ends of the arc are tested, 17 points in all. With angleStart 0 and angleEnd 80, i = 0
    // gives 80, i = 4 gives 60 and i = 16 gives 0.
    for (int i = 0; i <= arcSamples; ++i) {
        const float angle =
            config.angleEnd + (config.angleStart - config.angleEnd) * static_cast<float>(i) / arcSamples;
        const Vec3 point =
            EnemyAttackHelper::GetPointInAttackRange(0, config.range, angle, config.radius.x, config.radius.y);
        // Only x and y count; the box has no depth, as the file gives it as pairs.
        if (std::abs(point.x - center.x) > half.x || std::abs(point.y - center.y) > half.y) {
            node.Fail(fmt::format("attack point at {} degrees ({:.2f}, {:.2f}) lies outside the hero's range", angle,
                                  point.x, point.y));
        }
    }
}

EnemyBalance ReadEnemy(const std::string& name, const JsonNode& node, const FightBalance& balance) {
    EnemyBalance enemy{.name = name,
                       .family = ReadFamily(node["family"]),
                       .art = node["art"].String(),
                       .clips = node["clips"].String(),
                       .scale = node["scale"].FloatAbove(0)};
    const JsonNode sounds = node["sounds"];
    enemy.attackCue = ReadCue(sounds["attack"]);
    enemy.hitCue = ReadCue(sounds["hit"]);
    enemy.deathCue = ReadCue(sounds["death"]);
    CheckLook(node, enemy);
    enemy.config = {.chaseSpeed = node["chaseSpeed"].FloatAbove(0),
                    .range = node["range"].Float(),
                    .radius = ReadPair(node["radius"]),
                    .angleStart = node["angleStart"].Float(),
                    .angleEnd = node["angleEnd"].Float(),
                    .shouldApproachPlayerDistance = node["shouldApproachPlayerDistance"].FloatAtLeast(0)};
    enemy.health = node["health"].FloatAbove(0);
    enemy.damage = node["damage"].FloatAtLeast(0);
    enemy.coinDropChance = node["coinDropChance"].Fraction();
    const bool isWaveBoss = enemy.family == EnemyFamily::WaveBoss;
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
        // [5, 5] and [0, 0] pass, [4, 2] and [-1, 3] fail. Without "coinSpill" the default range
        // stays.
        if (enemy.coinSpill.min < 0 || enemy.coinSpill.max < enemy.coinSpill.min) {
            spill.Fail("expected the least and the most coins, in order");
        }
    }
    // Needs the config filled in above and the hero's range already set in balance, which is still
    // being built at this point.
    CheckArcInsideHeroRange(node, enemy.config, balance);
    return enemy;
}

}  // namespace

FightBalance FightBalance::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

const FightBalance& FightBalance::Get() {
    // Made on the first call; a read that throws leaves it unmade, and the next call starts over.
    static const FightBalance balance = Read(JsonNode::Load(file));
    return balance;
}

FightBalance FightBalance::Read(const JsonNode& root) {
    FightBalance balance;
    const JsonNode factors = root["factors"];
    balance.healthFactor = factors["health"].FloatAtLeast(0);
    balance.speedFactor = factors["speed"].FloatAtLeast(0);
    // FloatAtLeast(0) lets 0 through, so it is refused separately.
    if (balance.speedFactor <= 0) factors["speed"].Fail("must be above 0, or no enemy ever reaches the hero");
    balance.attackFactor = factors["attack"].FloatAtLeast(0);
    const JsonNode range = root["heroRange"];
    balance.heroRangeCenterOffset = Vec3(ReadPair(range["centerOffset"]), 0);
    balance.heroRangeSize = Vec3(ReadPair(range["size"]), 0);
    const JsonNode enemies = root["enemies"];
    // Must follow the heroRange lines: ReadEnemy is handed this half-filled balance, and with the
    // range still zero an arc point away from the origin would fail.
    for (const auto& [name, entry] : enemies.Members()) balance.enemies.push_back(ReadEnemy(name, entry, balance));
    if (balance.enemies.empty()) enemies.Fail("the fights need at least one kind of enemy");
    root.RejectUnread();
    return balance;
}

// Searches in file order. The pointer leads into the enemies vector, so it holds only as long as
// this balance lives and its list is not changed.
const EnemyBalance* FightBalance::Find(std::string_view name) const {
    const auto found = std::ranges::find(enemies, name, &EnemyBalance::name);
    return found == enemies.end() ? nullptr : &*found;
}

const EnemyBalance& FightBalance::Of(std::string_view name) const {
    if (const EnemyBalance* found = Find(name)) return *found;
    throw std::invalid_argument(fmt::format("{}: no enemy '{}'", file, name));
}

}  // namespace rm
