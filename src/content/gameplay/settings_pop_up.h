#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// The settings: a switch each for sound and music, the language with its button to `languageSelection`, and the
/// player's id and the game's version below.
void BuildSettingsPopUp(Builder root, PopUpChannelSO& channel, const Template& languageSelection);

}  // namespace rm
