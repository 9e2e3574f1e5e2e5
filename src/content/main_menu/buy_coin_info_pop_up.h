#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// A coin bundle of the store: its name, the bundle in its slot with the coins it holds, and its price on the buy
/// button.
void BuildBuyCoinInfoPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
