#pragma once

#include "engine/core/ref.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "run/outcomes/outcome_so.h"
#include "run/stage/stage_system_config.h"

namespace rm {

/// How a stage's nights go: how many tents a run has, free and then for an ad, what a night in one or on the floor
/// does, and the texts of the question.
class StageSystemConfigSleep final : public StageSystemConfig {
public:
    struct TentConfig {
        /// Free tents per run.
        int maxFreeSleeps = 0;
        /// Tents for an ad per run, once the free ones are used.
        int maxAvailableAdSleeps = 0;
        Ref<OutcomeSO> outcome;
    };

    using StageSystemConfig::StageSystemConfig;

    TentConfig tentConfig;
    Ref<OutcomeSO> sleptOnTheFloorOutcome;
    LocalizedString sleepQuestionLocalized;
    /// The floor's button.
    LocalizedString sleepLeftAnswerLocalized;
    /// The tent's button.
    LocalizedString sleepRightAnswerLocalized;
};

}  // namespace rm
