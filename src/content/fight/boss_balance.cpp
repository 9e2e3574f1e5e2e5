/*
 * Turns the bosses' JSON into plain balance structs, failing on the very node that holds a value
 * it cannot use. Get and Parse both end in Read, which fills the bosses before the fights, as a
 * fight may only name a boss already in the book. Within a boss the skills are read before the
 * states, which refer to them by index, and the links between states are checked last, since a
 * state may lead to one further down. The code after a failed check relies on Fail not returning.
 */
#include "content/fight/boss_balance.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/json_node.h"
#include "run/boss/boss.h"
#include "run/stage/stage_file.h"

namespace rm {
namespace {

constexpr std::array clipNames{std::string_view("walk"), std::string_view("attack"), std::string_view("defeat")};
constexpr std::array easeNames{
    std::pair{std::string_view("Linear"), Ease::Linear}, std::pair{std::string_view("InOutSine"), Ease::InOutSine},
    std::pair{std::string_view("OutQuad"), Ease::OutQuad}, std::pair{std::string_view("InOutQuad"), Ease::InOutQuad}};

// Equal ends pass, so [2, 2] gives a fixed value of 2, while [3, 2] fails.
MinMaxRange RangeOf(const JsonNode& node) {
    if (!node.IsList() || node.Size() != 2) node.Fail("expected [least, most]");
    const MinMaxRange range{node[0].Float(), node[1].Float()};
    if (range.max < range.min) node.Fail("expected [least, most], in order");
    return range;
}

/// An optional time or damage, none when left out.
float NotNegative(const JsonNode& node, std::string_view key) {
    const float value = node.Get(key, 0.0f);
    // The negated test also refuses NaN. A key left out gives 0 and passes, so node[key] is only
    // reached for a key that is there.
    if (!(value >= 0)) node[key].Fail("must not be negative");
    return value;
}

MoveBehaviour::Area AreaOf(const JsonNode& node) {
    MoveBehaviour::Area area{
        .moveSpeed = node["speed"].FloatAbove(0), .minMaxPosX = RangeOf(node["x"]), .minMaxPosY = RangeOf(node["y"])};
    if (node.Has("ease")) {
        const std::string name = node["ease"].String();
        const auto* found = std::ranges::find(easeNames, name, &std::pair<std::string_view, Ease>::first);
        if (found == easeNames.end()) node["ease"].Fail(fmt::format("'{}' is not an ease the bosses know", name));
        area.ease = found->second;
    }
    return area;
}

// A single weight of 0 passes, but the weights together must let Evaluate yield a state. The names
// are left unchecked here, as the states they point to may not have been read yet.
RandomStateEvaluator NextOf(const JsonNode& node) {
    RandomStateEvaluator next;
    for (const auto& [state, weight] : node.Members()) {
        if (!(weight.Float() >= 0)) weight.Fail("must not be negative");
        next.randomStates.push_back({state, weight.Float()});
    }
    if (!next.Evaluate()) node.Fail("must give some state a weight above 0");
    return next;
}

BossStateBalance ReadState(const std::string& name, const JsonNode& node, const OrderedMap<std::string, int>& skills) {
    BossStateBalance state{.name = name, .clip = node["clip"].String(), .speed = node.Get("speed", 1.0f)};
    if (std::ranges::find(clipNames, state.clip) == clipNames.end()) {
        node["clip"].Fail(fmt::format("'{}' is not walk, attack or defeat", state.clip));
    }
    if (!(state.speed > 0)) node["speed"].Fail("must be above 0");
    if (node.Has("then")) state.then = node["then"].String();
    if (node.Has("wander")) {
        state.wander =
            MoveBehaviour::Settings{.area = AreaOf(node["wander"]), .minMaxRestTime = RangeOf(node["wander"]["rest"])};
    }
    if (node.Has("dash")) state.dash = AreaOf(node["dash"]);
    if (node.Has("skill")) {
        // The name becomes a position in boss.skills. BuildBoss adds the skill objects in that
        // same order, so the two must stay in step.
        const int* index = skills.Find(node["skill"].String());
        if (!index) node["skill"].Fail(fmt::format("the boss has no skill '{}'", node["skill"].String()));
        state.skill = *index;
    }
    if (node.Has("for")) state.lasts = RangeOf(node["for"]);
    // Each optional is tested for holding a value, not for the value itself, so a state casting
    // skill 0 still counts as one that ends.
    const bool ends = state.dash || state.skill || state.lasts;
    // Fails both ways: a dash without "next" would have nowhere to go, and a "next" on a state
    // that merely wanders would never be used.
    if (ends != node.Has("next")) {
        node.Fail("a state that lasts a while, dashes or casts names its next states, and only such a state does");
    }
    if (node.Has("next")) state.next = NextOf(node["next"]);
    if (state.dash && state.wander) node.Fail("a state either wanders or dashes");
    // BuildController gives a state its dash or its skill, dash first, so with both the cast would
    // be lost.
    if (state.dash && state.skill) node.Fail("a state either dashes or casts");
    return state;
}

void CheckStatesLead(const JsonNode& node, const BossBalance& boss) {
    const auto has = [&](std::string_view name) {
        return std::ranges::any_of(boss.states, [&](const BossStateBalance& state) { return state.name == name; });
    };
    for (const std::string_view needed : {Boss::introState, Boss::frenzyIntroState, Boss::deathState}) {
        if (!has(needed)) node.Fail(fmt::format("the boss needs a state '{}'", needed));
    }
    for (const BossStateBalance& state : boss.states) {
        if (state.then && !has(*state.then)) node[state.name]["then"].Fail("names no state of this boss");
        for (const RandomStateWeighted& next : state.next.randomStates) {
            const auto found = std::ranges::find(boss.states, next.state, &BossStateBalance::name);
            if (found == boss.states.end()) {
                node[state.name]["next"].Fail(fmt::format("'{}' is no state of this boss", next.state));
            }
            // The next state begins as the skill completes, while that skill cannot yet be cast again.
            if (state.skill && found->skill == state.skill) {
                // Weights play no part here: a follower with weight 0 is refused as well. A
                // casting state that names itself is caught too, since it shares its own skill.
                node[state.name]["next"].Fail(fmt::format("'{}' casts the same skill straight again", next.state));
            }
        }
    }
}

BossBalance ReadBoss(const JsonNode& node) {
    BossBalance boss{.art = node["art"].String(),
                     .clips = node["clips"].String(),
                     .scale = node["scale"].FloatAbove(0),
                     .arrivalSeconds = node["arrivalSeconds"].FloatAbove(0),
                     .settleHeight = node["settleHeight"].Float(),
                     .frenzySeconds = node["frenzySeconds"].FloatAbove(0),
                     .touchDamage = NotNegative(node["touch"], "damage"),
                     .touchInterval = node["touch"]["interval"].FloatAbove(0)};
    // Both ends are shut out: 0.8 passes, 0.5 and 1 fail.
    if (!(boss.settleHeight > 0.5f && boss.settleHeight < 1)) {
        node["settleHeight"].Fail("must lie in the upper half of the screen, between 0.5 and 1");
    }
    OrderedMap<std::string, int> skillIndices;
    for (const auto& [name, skill] : node["skills"].Members()) {
        // Taken before the push, the size is the index the skill is about to get: 0 for the first,
        // 1 for the second.
        skillIndices.Add(name, static_cast<int>(boss.skills.size()));
        boss.skills.push_back({.castTime = NotNegative(skill, "castTime"),
                               .recovery = NotNegative(skill, "recovery"),
                               .cooldown = NotNegative(skill, "cooldown")});
    }
    for (const auto& [name, state] : node["states"].Members())
        boss.states.push_back(ReadState(name, state, skillIndices));
    CheckStatesLead(node["states"], boss);
    return boss;
}

}  // namespace

const BossBook& BossBook::Get() {
    // Read on the first call and kept; if reading throws, nothing is kept and the next call tries
    // again.
    static const BossBook book = Read(JsonNode::Load(file));
    return book;
}

BossBook BossBook::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

BossBook BossBook::Read(const JsonNode& root) {
    BossBook book;
    for (const auto& [name, boss] : root["bosses"].Members()) book.bosses.Add(name, ReadBoss(boss));
    for (const auto& [name, fight] : root["fights"].Members()) {
        BossFightBalance balance{.boss = fight["boss"].String(),
                                 .health = fight["health"].Int(),
                                 .damage = fight["damage"].Int(),
                                 .reward = StageFile::ReadRunReward(fight["reward"])};
        // The checks come before Add, which moves the balance away. A damage of 0 is allowed, a
        // health of 0 is not.
        if (!book.bosses.Contains(balance.boss)) fight["boss"].Fail(fmt::format("no boss '{}'", balance.boss));
        if (balance.health < 1) fight["health"].Fail("must be at least 1");
        if (balance.damage < 0) fight["damage"].Fail("must not be negative");
        book.fights.Add(name, std::move(balance));
    }
    // Has to come after both loops: a field counts as read only once the code above has asked for
    // it.
    root.RejectUnread();
    return book;
}

}  // namespace rm
