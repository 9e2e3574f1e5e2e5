#pragma once

#include "content/gameplay/stat_tabs.h"
#include "engine/scene/builder.h"

namespace rm {

class FloatVariable;
class HealthUI;
class InGameCurrencyUI;
class InGameSoftCurrencyUI;
class MissileDangerPoolUI;
class RevivalBlinkUI;
class StatTabHealthUI;
class TimedSlotsUI;
class WarningUI;

/// What the display reads from the rest of the run scene.
struct BattleHudLinks {
    StatTabLinks stats;
    /// The hero's column, which the missile warnings follow.
    FloatVariable* playerPositionX = nullptr;
};

/// The parts of the display that the scene's fight, revive and counters call.
struct BattleHudParts {
    HealthUI& heroHealth;
    StatTabHealthUI& healthTab;
    WarningUI& warning;
    MissileDangerPoolUI& dangers;
    TimedSlotsUI& timedSlots;
    InGameCurrencyUI& runCoins;
    InGameSoftCurrencyUI& softCurrency;
    RevivalBlinkUI& revivalBlink;
};

/// The whole heads-up display of a fight on `hud`, a box over the whole screen of the run's heads-up layer, in
/// drawing order: the enemies' health bars, the hero's bar under his feet, the missile warnings, his stat tabs and
/// timed slots under the pause button, the run's coins and the slide-in soft currency on the right, the wave
/// banner, the hurt glow, the revive flash, and on top of all the flying coins.
BattleHudParts BuildBattleHud(Builder hud, const BattleHudLinks& links);

}  // namespace rm
