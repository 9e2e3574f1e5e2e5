#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// The settings: a switch each for sound and music, the language, and the player's id and the game's version below.
void BuildSettingsPopUp(Builder root, PopUpChannelSO& channel);

}  // namespace rm
