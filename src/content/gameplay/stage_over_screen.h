#pragma once

#include "engine/scene/builder.h"

namespace rm {

class GameEvent;
class PopUpChannelSO;
class StageOverUI;
class Template;

/// The end screen's way home, for a tutorial to point at.
inline constexpr const char* stageOverHomeTarget = "run_home";

/// The end-of-run screen over the whole run: the chapter, a victory stamp or the defeat ribbon in a glow, the kills,
/// the loot, and the buttons that double the loot for an ad and go home. Its animator plays on real time; the win
/// clip stamps the victory. It also pushes `revivePopUp` when the hero falls, and raises `didNotRevive` when the
/// player cannot or will not get up.
StageOverUI& BuildStageOverScreen(Builder root, PopUpChannelSO& popUps, const Template& revivePopUp,
                                  GameEvent& didNotRevive);

}  // namespace rm
