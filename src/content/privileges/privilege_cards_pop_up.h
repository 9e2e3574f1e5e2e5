#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// The privilege cards' pop-up: the free daily gift of gems at the top, with its claim button or the time left
/// until the next, and the no-ads card below it, with the gems it brings once and its own daily gift.
void BuildPrivilegeCardsPopUp(Builder root, PopUpChannelSO& channel);

/// The world tab's privilege cards pop-up, on the shared pop-up channel.
const Template& PrivilegeCardsPopUp();

}  // namespace rm
