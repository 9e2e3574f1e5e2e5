/*
 * Keeps the list of layouts and the one last drawn. Until the list has been gathered at
 * initialisation, a request to show a layout finds it empty and does nothing.
 */
#include "run/world/pattern_layout_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "run/world/pattern_layout.h"

namespace rm {

void PatternLayoutManager::OnStageModuleInitialize() {
    // Hidden layouts must be included: the next line switches them all off, so a later gathering
    // would otherwise miss them.
    _patternLayouts = Object().FindAllInChildren<PatternLayout>(Search::IncludeInactive);
    for (const Ref<PatternLayout>& layout : _patternLayouts) layout->OnPatternLayoutManagerInitialize();
}

void PatternLayoutManager::ActivatePatternLayoutIfPossible() {
    if (_patternLayouts.empty()) return;
    _currentPatternLayout = Random::Pick(_patternLayouts);
    _currentPatternLayout->ToggleActive(true);
    _currentPatternLayout->Enable();
}

void PatternLayoutManager::DeactivatePatternLayoutIfPossible() const {
    // Nothing has been drawn yet. Hiding does not forget the layout, so the getter still returns
    // it afterwards.
    if (!_currentPatternLayout) return;
    _currentPatternLayout->ToggleActive(false);
    _currentPatternLayout->Disable();
}

}  // namespace rm
