#pragma once

#include "engine/scene/builder.h"
#include "foundation/channels/game_event.h"

namespace rm {

class BattleSpeedUpUI;
class GameplayUI;
class PauseUI;
class StageEndRunMain;
class StageIntroUI;
class StageInfoUI;
class StageLevelStepProgressUI;
class StageOverUI;
class StartUI;

/// The events between the run's screens and the rest of the run, made once for the process.
struct RunScreenEvents {
    GameEvent playerTappedStart{"player tapped start"};
    GameEvent playerPaused{"player paused"};
    GameEvent playerResumed{"player resumed"};
    /// The hero got up again for an ad: the scene revives the hero on it.
    GameEvent playerContinuedByAd{"player continued by ad"};
    GameEvent playerDidNotContinue{"player did not continue"};
    /// The hero is lost for good: the run ends in defeat.
    GameEvent playerDidNotRevive{"player did not revive"};
    GameEvent playerEndedRun{"player ended run"};
    GameEvent finishedCalculatingEndRun{"finished calculating end run"};
};
RunScreenEvents& RunEvents();

struct RunScreens {
    StartUI& start;
    GameplayUI& gameplay;
    /// Where the heads-up display goes.
    Builder hud;
    BattleSpeedUpUI& speedUp;
    StageInfoUI& stageInfo;
    /// The stage's progress steps under its banner, filled with the player's record as the run was entered.
    StageLevelStepProgressUI& stageProgress;
    StageIntroUI& stageIntro;
    PauseUI& pause;
    StageOverUI& stageOver;
};

/// Every full-screen layer of a run under `ui`, the run's interface canvas, wired to one another and to the end of
/// the run: the tap sets off and fades the stage's banner, a lost hero is offered the revive and then ends the run in
/// defeat, the end of the run starts the end screen, and leaving from the pause screen asks first. Pop-ups and toasts
/// go through the shared channels. `endRun` is the scene's end of run, built to raise this file's
/// `finishedCalculatingEndRun`. The scene still connects the hero's death, the revive itself, the last event's end
/// and the speed-up's show and hide.
RunScreens BuildRunScreens(Builder ui, StageEndRunMain& endRun);

}  // namespace rm
