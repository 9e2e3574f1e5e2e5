#pragma once

#include "engine/scene/builder.h"

namespace rm {

class FeatureUnlockData;
class PopUpChannelSO;
class ToastChannelSO;

/// The look of the pop-up that asks for an ad before an ad-locked backpack offer is used: the kit's pop-up frame with
/// the offer's gift, a word on it and the watch button, and the no-ads card's panel below once privilege cards are
/// unlocked. The dimmed screen and the close button cancel.
void BuildMergeExtraItemPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts,
                              FeatureUnlockData& privilegeCards);

}  // namespace rm
