#pragma once

#include "foundation/channels/variables.h"

namespace rm {

/// The values a run's systems share through the data rather than through each other: one asset each, made on first
/// use and kept for the process, so that the day screens, the fight, the merchant and the end of run all count the
/// same coins. The hero's and the screen's positions, the kill count and the enemies' factors are the fight's, in
/// `Enemies()`.
struct RunVariables {
    RunVariables() = default;
    RunVariables(const RunVariables&) = delete;
    RunVariables& operator=(const RunVariables&) = delete;

    /// The run's own currency, that chests pay and rolls cost.
    CustomVariables::IntVariable inGameCurrency{"run currency"};
    /// The merchant's coins.
    CustomVariables::IntVariable inGameCurrencyShop{"merchant coins"};
    /// The coins the run has earned for the player, paid at its end.
    CustomVariables::IntVariable softCurrency{"run coins"};
    CustomVariables::IntVariable hardCurrencySpent{"gems spent in the run"};
    /// Merchant skills raise these for the rest of the run.
    CustomVariables::IntVariable inGameCurrencyPerBattle{"extra run currency per battle"};
    CustomVariables::IntVariable increaseRandomWeaponTier{"items to raise a tier"};
    FloatVariable rerollPriceMultiplier{"roll price factor", 1};
    FloatVariable bottomScreenHeightWorldUnit{"bottom screen height"};
    FloatVariable distanceTravelled{"distance travelled"};
    /// How fast the stage scrolls past the hero.
    FloatVariable speedMultiplier{"stage speed", 1};
};

RunVariables& RunValues();

}  // namespace rm
