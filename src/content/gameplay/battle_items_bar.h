#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BattleItemsActivationUI;

/// The fight's item bar, along the bottom of `root`: six slots in the look of the backpack's, each with a dark shade
/// that sinks as its item's cooldown runs out. It starts hidden; the battle panel shows it in the fight.
BattleItemsActivationUI& BuildBattleItemsBar(Builder root);

}  // namespace rm
