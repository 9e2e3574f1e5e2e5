/*
 * Compares heights every frame; a gate exactly level with the hero's start does not count as
 * passed yet.
 */
#include "run/world/module_system_end_gate.h"

#include "foundation/channels/variables.h"

namespace rm {

void ModuleSystemEndGate::OnUpdate() {
    if (playerInitialPositionY->Value() <= Object().Position().y) return;
    onPlayerCrossedGate.Raise();
    Object().SetActive(false);
}

}  // namespace rm
