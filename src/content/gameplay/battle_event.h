#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BattleSystem;

/// The battle stage event as the gameplay scene holds it, under `root`: the event with its roll prices and ad rolls
/// from assets/data/battle.json, its victory outcome and rewards, the chest that slides down the road and opens
/// (its clip calls `ChestAnimationComplete` as it ends), and the barricade that stands before the hero in the fight.
/// The scene gives it the rest: the stage, spawner, hero, screens, stats and events.
BattleSystem& BuildBattleEvent(Builder root);

}  // namespace rm
