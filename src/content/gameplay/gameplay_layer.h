#pragma once

#include "engine/scene/builder.h"

namespace rm {

class BattleSpeedUpUI;
class GameplayUI;
class PauseUI;
class PopUpChannelSO;
class Template;
class ToastChannelSO;

struct GameplayLayerParts {
    GameplayUI& layer;
    BattleSpeedUpUI& speedUp;
    /// Where the heads-up display goes, over the whole screen.
    Builder hud;
};

/// The run's heads-up layer: the pause button in the upper left, as on the road, and the speed-up button on the left
/// edge above the skill bar, with room for the rest of the display.
GameplayLayerParts BuildGameplayLayer(Builder root, PauseUI& pause, PopUpChannelSO& popUps, ToastChannelSO& toasts,
                                      const Template& speedUpPopUp);

}  // namespace rm
