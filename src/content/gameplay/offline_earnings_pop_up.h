#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// What the camp gathered while the player was away: the coins, a button to collect them and one that doubles them
/// for an ad, which leads to `doubledPopUp`.
void BuildOfflineEarningsPopUp(Builder root, PopUpChannelSO& channel, const Template& doubledPopUp);

/// The doubled amount, and the button that collects it.
void BuildOfflineEarningsDoubledPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
