/*
 * Links a module's visibility box to the class-wide events, and its activation to its pattern
 * layouts. `OnStageControllerAwake` has to run before the first activation, because it gathers the
 * layouts that `Enable` draws from.
 */
#include "run/world/stage_module.h"

#include "engine/scene/scene_object.h"
#include "run/world/pattern_layout_manager.h"
#include "run/world/stage_module_layout_bounds.h"

namespace rm {

void StageModule::OnCreated() {
    // Without a box the module works as usual but raises neither view event.
    if (!stageModuleLayoutBounds) return;
    stageModuleLayoutBounds->onBecameVisible.Add(this, &StageModule::EnteredView);
    stageModuleLayoutBounds->onBecameInvisible.Add(this, &StageModule::LeftView);
}

void StageModule::OnStageControllerAwake(ModuleType type) {
    moduleType = type;
    if (patternLayoutManager) patternLayoutManager->OnStageModuleInitialize();
}

void StageModule::Enable() {
    if (patternLayoutManager) patternLayoutManager->ActivatePatternLayoutIfPossible();
}

void StageModule::Disable() {
    if (patternLayoutManager) patternLayoutManager->DeactivatePatternLayoutIfPossible();
}

void StageModule::ToggleActive(bool active) {
    // Each activation draws a layout again, so a reused module may come back with different
    // contents.
    Object().SetActive(active);
    if (active) {
        Enable();
    } else {
        Disable();
    }
}

}  // namespace rm
