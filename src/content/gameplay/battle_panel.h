#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BattleEventUI;

/// The battle's panel for the day-event screen, over the whole of `root`: the battle progress bar that drops in at
/// the top in the fight, the roll and battle buttons at the foot of the merge phase, and the fight's item bar. The
/// panel starts hidden; the buttons are wired to the panel, and the caller sets its screens and battle event.
BattleEventUI& BuildBattlePanel(Builder root);

}  // namespace rm
