#pragma once

#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "runui/combat_text.h"
#include "runui/simple_health_bar.h"
#include "ui/header/header_currency.h"

namespace rm {

/// What the run's heads-up display shares with the rest of the run: the run's counters, each one shared variable,
/// and the channels through which the fight borrows floating texts, enemy health bars and flying coins. Made once,
/// on first use.
struct HudContent {
    HudContent();
    HudContent(const HudContent&) = delete;
    HudContent& operator=(const HudContent&) = delete;

    /// The coins collected in this run, spent in the backpack and at the merchant.
    CustomVariables::IntVariable runCoins{"run coins"};
    /// The soft currency this run has earned to take home.
    CustomVariables::IntVariable runSoftCurrency{"run soft currency"};
    CustomVariables::IntVariable merchantCoins{"merchant coins"};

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
