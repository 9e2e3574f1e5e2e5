#pragma once

#include "engine/scene/template.h"
#include "runui/hud/combat_text.h"
#include "runui/hud/simple_health_bar.h"
#include "ui/header/header_currency.h"

namespace rm {

/// What the run's heads-up display shares with the fight: the channels through which it borrows floating texts, enemy
/// health bars and flying coins, and their templates. The counters it shows are the run's, in `RunValues()`. Made
/// once, on first use.
struct HudContent {
    HudContent();
    HudContent(const HudContent&) = delete;
    HudContent& operator=(const HudContent&) = delete;

    ObjectPoolCombatTextChannel combatTexts{"combat texts"};
    ObjectPoolSimpleHealthBarChannel healthBars{"enemy health bars"};
    ObjectPoolHeaderCurrencyChannel runCoinFlyers{"run coin flyers"};
    ObjectPoolHeaderCurrencyChannel softCurrencyFlyers{"soft currency flyers"};

    Template combatText;
    Template healthBar;
    Template coinFlyer;
};

HudContent& Hud();

}  // namespace rm
