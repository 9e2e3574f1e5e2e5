#pragma once

#include "engine/scene/template.h"

namespace rm {

class ShopFile;

/// The merchant event as the gameplay scene makes it once per run: the event, and the merchant with his cart, who
/// waits inactive in the world between visits. His pop-up goes out on the shared pop-up channel.
const Template& MerchantEventTemplate();
/// The merchants of assets/data/shop.json, read on first use against the run's factors and counts: the
/// configurations that the stages' shop events name, and the two attack buffs that the hero knows.
const ShopFile& ShippedShop();

}  // namespace rm
