#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BattleSpeedUpUI;
class PopUpChannelSO;
class Template;
class ToastChannelSO;

/// The fight's speed-up button on the left edge of `box`'s parent, hidden beside it until a fight shows it: "x2" over
/// the glyph of what the next tap costs, or the time left of the period.
BattleSpeedUpUI& BuildSpeedUpButton(Builder box, PopUpChannelSO& popUps, ToastChannelSO& toasts,
                                    const Template& speedUpPopUp);

}  // namespace rm
