#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "run/outcomes/outcome_modifier.h"
#include "stats/stat_modifier_type.h"

namespace rm {

class StatTypeSO;

/// A modifier of `value` on each listed stat for the rest of the run. Its chip shows the authored text as it stands.
class OutcomeModifierStat final : public OutcomeModifier {
public:
    using OutcomeModifier::OutcomeModifier;

    std::vector<Ref<StatTypeSO>> statTypes;
    float value = 0;
    StatModifierType statModifierType = StatModifierType::ADD;

    /// What loading does to the authored modifier: an outcome either adds or compounds, so an aggregate percentage,
    /// which would be summed with the run's other percentages, becomes a compounding one.
    void Validate() {
        if (statModifierType == StatModifierType::PERCENT_AGGREGATE) {
            statModifierType = StatModifierType::PERCENT_COMPOUND;
        }
    }
};

}  // namespace rm
