#pragma once

#include "content/gameplay/battle_hud.h"
#include "content/gameplay/hero_template.h"
#include "content/gameplay/run_screens.h"
#include "engine/core/ref.h"
#include "engine/scene/builder.h"

namespace rm {

class DayNightCycleUI;
class EmoteUI;
class GameEvent;
class PlayerAnimation;
class PlayerMovement;
class PlayerRevive;
class RunFightLists;
class SceneBuilder;
class StageController;
class StageEndRunMain;

/// What the fight side takes from the day side of the gameplay scene.
struct RunFightLinks {
    /// What `BuildHero` built; the fight side adds to the hero's object.
    const HeroParts& hero;
    /// The run's interface canvas in the camera's space. The fight side adds its layers at the end, so call this
    /// after the day's screens: the heads-up display and the run's screens, then the pop-ups and toasts over all.
    Builder ui;
    /// The run loop: its music for the fights and its day for the end of the run.
    StageController& stage;
    /// The day-cycle display, which a fight hides and its end shows again; may be empty.
    Ref<DayNightCycleUI> cycleDisplay;
    /// Raised when the run's last event has ended: the run is won.
    GameEvent& lastEventEnded;
};

/// What the day side and the stage events call on the fight side.
struct RunFightSide {
    /// Bound to every fight's start and end: battles, waves and bosses.
    RunFightLists& lists;
    PlayerAnimation& heroAnimation;
    /// Starts after `Player`'s stat manager and before `Player`, in the scene's start order.
    PlayerMovement& heroMovement;
    PlayerRevive& heroRevive;
    EmoteUI& emotes;
    BattleHudParts hud;
    RunScreens screens;
    StageEndRunMain& endRun;
};

/// Places the fight side of a run into the gameplay scene: the hero's presentation, emote bubble and revive, the
/// heads-up display, the end of run and the run's screens, the input lock, the pop-up layer and both toast layers,
/// and one component that holds the fight's lists: its start, its end, the hero's death and revive, the two
/// endings, the pause and the start tap.
RunFightSide BuildRunFightSide(SceneBuilder& scene, const RunFightLinks& links);

}  // namespace rm
