#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;
class ToastChannelSO;

/// The day's energy refills, from the header's energy counter: the time to the reset at the top, then a row for an
/// ad and a row for gems, each with the energy it gives, the refills left today and its button.
void BuildEnergyReplenishPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts);

/// The menu's refill pop-up, on the shared pop-up and toast channels.
const Template& EnergyReplenishPopUp();

}  // namespace rm
