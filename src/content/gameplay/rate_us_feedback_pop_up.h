#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// What went wrong, after a bad rating: a line to type into and a button that sends it.
void BuildRateUsFeedbackPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
