/*
 * Draws a way at pre-start, then at the start makes this event its listener and hands it the day,
 * so the way's end comes back through SubSystemEventEnded and ends the stage event.
 */
#include "run/expedition/expedition_system.h"

namespace rm {

void ExpeditionSystem::ApplyConfig(Ref<StageSystemConfig> given) {
    KeepOwnConfig(config, given);
}

void ExpeditionSystem::PreStartSystem() {
    int index = config->subSystemsPool.Evaluate();
    // With two ways, a draw of -1 or 2 becomes 1.
    if (index < 0 || index >= static_cast<int>(stageSystemExpeditionSubSystems.size())) index = fallbackSubSystem;
    stageSystemExpeditionSubSystem = stageSystemExpeditionSubSystems.at(index);
    advanceButtonLuckLoad = stageSystemExpeditionSubSystem->advanceButtonLuckLoad;
    advanceButtonDotsAnimation = stageSystemExpeditionSubSystem->advanceButtonDotsAnimation;
}

void ExpeditionSystem::StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) {
    StageSystem::StartSystem(dayStage, currentDay, isLastSystem);
    // Set before the start, so the way already has its parent if it ends within StartSubSystem.
    stageSystemExpeditionSubSystem->SetSubSystemEventListener(this);
    stageSystemExpeditionSubSystem->StartSubSystem(dayStage, currentDay);
}

void ExpeditionSystem::SubSystemEventEnded() {
    EndSystem();
}

}  // namespace rm
