/*
 * Sets the global time scale first and raises the matching event second, so listeners already find
 * the new pace; an unassigned event is skipped.
 */
#include "combat/player/player_quick_run.h"

#include "engine/time/time.h"
#include "foundation/channels/game_event.h"

namespace rm {

void PlayerQuickRun::StartRunning(float timeScale) const {
    Time::SetScale(timeScale);
    if (OnQuickRunStarted) OnQuickRunStarted->Raise();
}

void PlayerQuickRun::StopRunning() const {
    Time::SetScale(1);
    if (OnQuickRunStopped) OnQuickRunStopped->Raise();
}

}  // namespace rm
