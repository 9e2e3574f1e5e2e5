/*
 * Gives stage events their common start and end; the flag kept at the start is what the end passes
 * to its listeners.
 */
#include "run/events/stage_system.h"

#include "foundation/channels/game_event.h"

namespace rm {

void StageSystem::ApplyConfig(Ref<StageSystemConfig> /*config*/) {}

void StageSystem::PreStartSystem() {}

void StageSystem::StartSystem(DayStage /*dayStage*/, int /*currentDay*/, bool isLast) {
    isLastSystem = isLast;
    if (OnStarted) OnStarted->Raise();
}

void StageSystem::EndSystem() {
    if (OnEnded) OnEnded->Raise();
    StageEnded.Raise(isLastSystem);
}

}  // namespace rm
