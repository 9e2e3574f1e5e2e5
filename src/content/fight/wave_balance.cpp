/*
 * Turns the waves' JSON into a WaveBalance and checks the values as it reads them. Get loads the
 * data file and Parse takes a text, and both go through Read, which works down from the road's
 * speed to the wave sets, their stretches and what each stretch carries. The readers go on after a
 * check as though it had passed, so they count on JsonNode::Fail not returning. Enemy names are
 * looked up in FightBalance, so its data is needed while the waves are read.
 */
#include "content/fight/wave_balance.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "content/fight/enemy_balance.h"
#include "engine/assets/json_node.h"
#include "run/world/stage_module_wave.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/waves.json";
constexpr std::string_view bat = "bat";
// A name's place here becomes its WarningType by a cast in ReadLauncher: FOLLOW_PLAYER_X stands at
// 1 and gives the enum's value 1. The order must therefore follow the enum's.
constexpr std::array warningNames{std::string_view("STATIC"), std::string_view("FOLLOW_PLAYER_X"),
                                  std::string_view("RANDOM")};

Vec2 ReadPair(const JsonNode& node) {
    if (!node.IsList() || node.Size() != 2) node.Fail("expected two numbers");
    return {node[0].Float(), node[1].Float()};
}

/// A range that is backwards would draw nothing sensible.
Vec2 ReadRange(const JsonNode& node) {
    const Vec2 range = ReadPair(node);
    // Equal ends pass, so [2, 2] is a way to write a fixed value.
    if (range.x > range.y) node.Fail("expected the least, then the most");
    return range;
}

/// Everything on a stretch lies on the road and within the stretch's length.
Vec2 ReadPlace(const JsonNode& node) {
    const Vec2 at = ReadPair(node);
    // x counts from the middle of the road, so it runs to half the width on either side, while y
    // starts at 0 at the lower end. Both edges themselves are allowed.
    constexpr float halfWidth = StageModuleWave::width / 2;
    if (at.x < -halfWidth || at.x > halfWidth) node.Fail(fmt::format("x must be from {} to {}", -halfWidth, halfWidth));
    if (at.y < 0 || at.y > StageModuleWave::LAYOUT_SIZE) {
        node.Fail(fmt::format("y must be from 0 to {}", StageModuleWave::LAYOUT_SIZE));
    }
    return at;
}

WaveBalance::Spawn ReadSpawn(const JsonNode& node) {
    WaveBalance::Spawn spawn{.enemy = node["enemy"].String(),
                             .count = node["count"].Int(),
                             .startTime = node["startTime"].Float(),
                             .spawnInterval = ReadRange(node["spawnInterval"]),
                             .spawnX = ReadRange(node["spawnX"])};
    // Null for a name the enemy file lacks. The bat may go on with null, which is why the family
    // check below tests the pointer first.
    const EnemyBalance* kind = FightBalance::Get().Find(spawn.enemy);
    if (spawn.enemy != bat && !kind) {
        node["enemy"].Fail(fmt::format("'{}' is neither the bat nor an enemy of data/enemies.json", spawn.enemy));
    }
    // The wave boss's fall holds a battle's end, and a wave has no battle to end.
    if (kind && kind->family == EnemyFamily::WaveBoss) {
        node["enemy"].Fail(fmt::format("'{}' is a wave boss, who only ends a battle", spawn.enemy));
    }
    if (spawn.count < 1) node["count"].Fail("must be at least 1");
    if (spawn.startTime < 0) node["startTime"].Fail("must not be negative");
    // ReadRange has already put the least in x, so this one test keeps both ends above 0.
    if (spawn.spawnInterval.x <= 0) node["spawnInterval"].Fail("must be above 0");
    return spawn;
}

WaveBalance::Launcher ReadLauncher(const JsonNode& node) {
    const std::string warning = node["warning"].String();
    const auto kind = std::ranges::find(warningNames, warning);
    if (kind == warningNames.end()) node["warning"].Fail("expected STATIC, FOLLOW_PLAYER_X or RANDOM");
    return {.at = ReadPlace(node["at"]),
            .warning = static_cast<WarningType>(kind - warningNames.begin()),
            .chance = node["chance"].Fraction()};
}

WaveBalance::Stretch ReadStretch(const JsonNode& node) {
    WaveBalance::Stretch stretch;
    for (const JsonNode& spawn : node["enemies"].Items()) stretch.enemies.push_back(ReadSpawn(spawn));
    // Barriers, spikes and missiles may be empty lists; a stretch without enemies is refused.
    if (stretch.enemies.empty()) node["enemies"].Fail("a wave brings at least one enemy");
    for (const JsonNode& at : node["barriers"].Items()) stretch.barriers.push_back(ReadPlace(at));
    for (const JsonNode& at : node["spikes"].Items()) stretch.spikes.push_back(ReadPlace(at));
    for (const JsonNode& launcher : node["missiles"].Items()) stretch.missiles.push_back(ReadLauncher(launcher));
    return stretch;
}

}  // namespace

const WaveBalance& WaveBalance::Get() {
    // The first call loads and checks the file, and later calls answer the same object, so a
    // change to the file shows after a restart.
    static const WaveBalance balance = Read(JsonNode::Load(file));
    return balance;
}

// The answer points into `sets`, so it is good only while this balance lives and its sets are
// unchanged. If two sets share a name, the first is found.
const WaveBalance::WaveSet* WaveBalance::Find(std::string_view name) const {
    const auto found = std::ranges::find(sets, name, &WaveSet::name);
    return found == sets.end() ? nullptr : &*found;
}

WaveBalance WaveBalance::Parse(std::string_view text) {
    // Goes through the same checks as the real file but leaves the balance kept by Get alone.
    return Read(JsonNode::Parse(text, file));
}

WaveBalance WaveBalance::Read(const JsonNode& root) {
    WaveBalance balance;
    // The stretches ride the road at this speed, and a missile's warning lasts 1.1 s over it.
    balance.moduleSpeed = root["moduleSpeed"].FloatAbove(0);

    const JsonNode bat = root["bat"];
    balance.batFlySpeed = bat["flySpeed"].FloatAbove(0);
    balance.batAnchor = ReadPair(bat["anchor"]);
    balance.batHealth = bat["health"].FloatAbove(0);
    balance.batDamage = bat["damage"].FloatAbove(0);
    balance.batCoinDropChance = bat["coinDropChance"].Fraction();
    balance.batPool = bat["pool"].Int();
    if (balance.batPool < 1) bat["pool"].Fail("must be at least 1");
    balance.batCastTime = bat["castTime"].Float();
    if (balance.batCastTime < 0) bat["castTime"].Fail("must not be negative");
    balance.batCooldown = bat["cooldown"].FloatAbove(0);
    balance.batBulletSpeed = bat["bulletSpeed"].FloatAbove(0);

    const JsonNode missile = root["missile"];
    balance.missileFallSpeed = missile["fallSpeed"].FloatAbove(0);
    balance.missileDamage = missile["damage"].FloatAbove(0);
    balance.missilePool = missile["pool"].Int();
    if (balance.missilePool < 1) missile["pool"].Fail("must be at least 1");

    balance.barrierDamage = root["barrier"]["damage"].FloatAbove(0);
    const JsonNode spikes = root["spikes"];
    balance.spikeDamage = spikes["damage"].FloatAbove(0);
    balance.spikeInterval = spikes["interval"].FloatAbove(0);

    for (const auto& [name, stretches] : root["waves"].Members()) {
        // This reference holds for one turn of the loop: the next emplace_back may move the whole
        // vector.
        WaveSet& set = balance.sets.emplace_back(WaveSet{.name = name});
        for (const JsonNode& stretch : stretches.Items()) set.stretches.push_back(ReadStretch(stretch));
        if (set.stretches.empty()) stretches.Fail("a wave event needs at least one stretch of road");
    }
    // Must stay after the last read, since a key that had not been read yet would count as
    // unknown.
    root.RejectUnread();
    return balance;
}

}  // namespace rm
