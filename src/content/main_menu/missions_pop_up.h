#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// The missions pop-up: tabs for the login week, the daily and weekly missions and the achievements along the top,
/// the reset countdown under them, and each tab's page below. The daily and weekly pages show the period's points
/// on a bar with its milestone chests above the list of missions.
void BuildMissionsPopUp(Builder root, PopUpChannelSO& channel);

/// The pop-up as the world tab's button and the menu's entry flow push it.
const Template& MissionsPopUp();

}  // namespace rm
