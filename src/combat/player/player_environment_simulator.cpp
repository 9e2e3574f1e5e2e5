/*
 * Moves a vertical offset by speed times scaled frame time and broadcasts it while simulation is
 * on.
 */
#include "combat/player/player_environment_simulator.h"

#include "engine/time/time.h"

namespace rm {

void PlayerEnvironmentSimulator::OnCreated() {
    Instance = this;
    // The reset returns to the speed found at creation, not to later changes.
    defaultStageModuleSpeed = stageModuleSpeed;
}

void PlayerEnvironmentSimulator::OnUpdate() {
    if (!canSimulate) return;
    currentOffset.y += stageModuleSpeed * Time::Delta();
    OnBackgroundOffset.Raise(currentOffset);
}

}  // namespace rm
