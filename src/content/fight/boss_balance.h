#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "items/authored_reward.h"
#include "run/boss/move_behaviour.h"
#include "run/boss/random_state_evaluator.h"

namespace rm {

class JsonNode;

/// One of a boss's skills: a blow that lands on the hero as its wind-up ends.
struct BossSkillBalance {
    float castTime = 0;
    /// Seconds the blow's follow-through lasts before the boss moves on.
    float recovery = 0;
    float cooldown = 0;
};

/// One state of a boss's animator: the clip it shows, and what it does while it lasts.
struct BossStateBalance {
    std::string name;
    /// The clip's name after the boss's clip prefix: "walk", "attack" or "defeat".
    std::string clip;
    float speed = 1;
    /// Goes on to this state when its clip ends.
    std::optional<std::string> then;
    /// Wanders about while it lasts.
    std::optional<MoveBehaviour::Settings> wander;
    /// Glides to one spot, then goes on.
    std::optional<MoveBehaviour::Area> dash;
    /// Casts this skill, by its index, then goes on.
    std::optional<int> skill;
    /// Lasts a random time between these, then goes on.
    std::optional<MinMaxRange> lasts;
    RandomStateEvaluator next;
};

/// An arena boss as the designers tune it: its art, its arrival, its frenzy, its body's touch, its skills and the
/// states of its animator.
struct BossBalance {
    std::string art;
    std::string clips;
    float scale = 1;
    float arrivalSeconds = 2;
    float settleHeight = 0.8f;
    float frenzySeconds = 15;
    float touchDamage = 0;
    float touchInterval = 1;
    std::vector<BossSkillBalance> skills;
    std::vector<BossStateBalance> states;
};

/// A boss fight of the stages: which boss, its health and skill damage, and what it leaves.
struct BossFightBalance {
    std::string boss;
    int health = 0;
    int damage = 0;
    AuthoredReward reward;
};

/// The bosses and their fights, read once from assets/data/bosses.json and checked as they are read: every state a
/// boss names exists, its intro, frenzy and death states are there, and each state leads somewhere but death.
struct BossBook {
    static constexpr std::string_view file = "data/bosses.json";

    OrderedMap<std::string, BossBalance> bosses;
    OrderedMap<std::string, BossFightBalance> fights;

    static const BossBook& Get();
    /// Reads a file's text; for tests of the checks.
    static BossBook Parse(std::string_view text);

private:
    static BossBook Read(const JsonNode& root);
};

}  // namespace rm
