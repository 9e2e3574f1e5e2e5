#pragma once

#include "engine/scene/template.h"

namespace rm {

/// The merchant's pop-up as the merchant event pushes it on the run's pop-up channel: his greeting and the merchant
/// coins the player holds, the three offer cards, the get-all control and Continue. Only Continue closes it.
const Template& MerchantPopUpTemplate();

}  // namespace rm
