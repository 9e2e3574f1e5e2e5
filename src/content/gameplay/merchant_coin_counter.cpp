/*
 * Ties the run's merchant coins to a chip's label: the counter, added to the same box, holds
 * pointers to both, so the variable must outlive it.
 */
#include "content/gameplay/merchant_coin_counter.h"

#include "content/gameplay/run_variables.h"
#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "runui/hud/in_game_currency_shop_ui.h"

namespace rm {

InGameCurrencyShopUI& BuildMerchantCoinCounter(Builder box) {
    kit::CurrencyChip& chip = kit::Chip(box, "icons/merchant_coin", 0);
    auto& counter = box.Add<InGameCurrencyShopUI>();
    counter.collectedText = chip.label;
    counter.collected = &RunValues().inGameCurrencyShop;
    return counter;
}

}  // namespace rm
