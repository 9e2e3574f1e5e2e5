#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// The info pop-up's look, for a template: the kit's pop-up frame with the message below its title. Its close button,
/// and any other way the frame closes, ends in `InfoPopUpScreen::Continue`, so the caller's close action runs and the
/// pop-up leaves the stack.
void BuildInfoPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
