#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// A button for each language the game offers, named in itself, in the order the locale list gives; the current one
/// in gold. Choosing another opens `confirm` over it.
void BuildLanguageSelectionPopUp(Builder root, PopUpChannelSO& channel, const Template& confirm);
/// Asks before the game restarts in the chosen language, with a button to cancel and one to go ahead.
void BuildLanguageSelectionConfirmPopUp(Builder root, PopUpChannelSO& channel);

/// The game's language pop-up, opened from the settings, with its confirmation; on the shared pop-up channel.
const Template& LanguageSelectionPopUp();

}  // namespace rm
