#pragma once

#include "engine/scene/builder.h"

namespace rm {

class Player;
class PlayerBattleSystem;
class PlayerBuffProcessor;
class PlayerInGameShopSkills;
class PlayerOutcomeModifier;
class PlayerSkill;
class PlayerStatManager;
class TargetFinder;

/// What the rest of the gameplay scene wires to on the hero.
struct HeroParts {
    PlayerStatManager& stats;
    Player& player;
    PlayerBattleSystem& battle;
    PlayerSkill& skills;
    PlayerBuffProcessor& buffs;
    PlayerInGameShopSkills& shopSkills;
    PlayerOutcomeModifier& outcomes;
    TargetFinder& finder;
};

/// The hero of a run on `root`, which stands where he fights: his rigged figure, his stats and health, his gun in
/// his hand, his range and finder, the battle system that arms the backpack's items, the gates' turret and drones,
/// and the three receivers of the run's buffs and outcomes. His components are added in the order they must start.
HeroParts BuildHero(Builder root);

}  // namespace rm
