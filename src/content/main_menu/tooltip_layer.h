#pragma once

#include "engine/scene/builder.h"

namespace rm {

/// The menu's tooltips: a canvas above the pop-ups with the reward and talent panels and the `TooltipController`
/// that shows them. While one shows, a clear catcher over the whole screen takes the next tap anywhere else and
/// hides it.
void BuildTooltipLayer(Builder layer);

}  // namespace rm
