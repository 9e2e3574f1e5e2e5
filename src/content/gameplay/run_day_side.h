#pragma once

#include "content/gameplay/day_cycle.h"
#include "engine/scene/builder.h"
#include "foundation/channels/game_event.h"

namespace rm {

class BackpackUI;
class BattleEventUI;
class DayEventMainUI;
class DayLogManager;
class DayNightCycleUI;
class RunDayWiring;
struct HeroParts;

/// The channels of a run's day, made once for the process: an event has ended, the run's last has, the battle's
/// three moments, and a walk or a meeting has ended.
struct RunDayEvents {
    GameEvent eventEnded{"run: event ended"};
    GameEvent lastEventEnded{"run: last event ended"};
    GameEvent battleWillBegin{"battle: will begin"};
    GameEvent battleWon{"battle: won"};
    GameEvent battleAllEnemiesKilled{"battle: all enemies killed"};
    GameEvent quickEventEnded{"run: walk or meeting ended"};
};

RunDayEvents& RunDayChannels();

/// What the day side gives the rest of the gameplay scene.
struct RunDaySide {
    RunSpine spine;
    DayNightCycleUI& cycleDisplay;
    DayEventMainUI& dayScreen;
    DayLogManager& dayLog;
    BackpackUI& backpack;
    BattleEventUI& battlePanel;
    RunDayWiring& wiring;
};

/// The day of a run in the gameplay scene: the run's spine under its own root, and on `ui`, the run's interface
/// canvas in the camera's space, from the bottom up: the day-event screen with the day log in its tab, the battle's
/// panel, the backpack screen, and the day-cycle display at the top. The advance button is the only caller of
/// `AdvanceDay`; the controller's log lines go to the day log; the night's moments go to the controller and the
/// hero. The stage's events are joined to all of it as they are made (`RunDayWiring`). Whatever is built on `ui`
/// after this draws above it, as the pop-ups must.
RunDaySide BuildRunDaySide(SceneBuilder& scene, Builder ui, const HeroParts& hero);

}  // namespace rm
