#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class PatternLayout;

/// Shows one of a stage module's pattern layouts at a time, drawn at random each time the module is placed.
class PatternLayoutManager final : public Component {
public:
    /// Collects every layout below, hidden ones too, and hides them all.
    void OnStageModuleInitialize();
    /// Shows a layout drawn uniformly and remembers it; nothing without layouts.
    void ActivatePatternLayoutIfPossible();
    /// Hides the remembered layout.
    void DeactivatePatternLayoutIfPossible() const;
    const Ref<PatternLayout>& GetCurrentlyActivePatternLayout() const { return _currentPatternLayout; }
    const std::vector<Ref<PatternLayout>>& PatternLayouts() const { return _patternLayouts; }

private:
    std::vector<Ref<PatternLayout>> _patternLayouts;
    Ref<PatternLayout> _currentPatternLayout;
};

}  // namespace rm
