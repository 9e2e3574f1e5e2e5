/*
 * Ends the run by raising the finished event, when one is assigned.
 */
#include "run/end/stage_end_run.h"

#include "foundation/channels/game_event.h"

namespace rm {

void StageEndRun::CalculateEndRun() {
    RaiseFinished();
}

void StageEndRun::RaiseFinished() const {
    if (OnFinishedCalculatingEndRun) OnFinishedCalculatingEndRun->Raise();
}

}  // namespace rm
