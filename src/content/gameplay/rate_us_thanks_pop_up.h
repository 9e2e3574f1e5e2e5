#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// The thanks for a good rating, with the stars given, and the way to the store's review.
void BuildRateUsThanksPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
