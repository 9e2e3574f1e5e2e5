#pragma once

#include "engine/scene/builder.h"

namespace rm {

class GameEvent;
class PauseUI;
class PopUpChannelSO;
class Template;

/// What the pause screen tells the run, and where it asks before leaving.
struct PauseScreenLinks {
    GameEvent& paused;
    GameEvent& resumed;
    PopUpChannelSO& popUps;
    /// The leave-run question, whose answer the scene sends to `PauseUI::ToMainMenu`.
    const Template& leaveRunPopUp;
};

/// The pause screen: the run dimmed behind a panel with a button to resume and, from the second stage on, one to
/// leave the run. Its canvas stays off until the pause button pushes it.
PauseUI& BuildPauseScreen(Builder root, PauseScreenLinks links);

}  // namespace rm
