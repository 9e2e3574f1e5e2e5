#pragma once

#include "engine/scene/builder.h"

namespace rm {

class InGameCurrencyShopUI;

/// The merchant's coins, "x12", as a chip on `box`, for his pop-up.
InGameCurrencyShopUI& BuildMerchantCoinCounter(Builder box);

}  // namespace rm
