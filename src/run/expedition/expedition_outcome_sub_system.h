#pragma once

#include "engine/core/ref.h"
#include "run/expedition/i_expedition_outcome_panel.h"
#include "run/expedition/stage_system_expedition_sub_system.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class ExpeditionOutcomeConfigSO;
class OutcomeSO;

/// The expedition left to luck: it draws a grade of luck, then one of that grade's outcomes for the time of day,
/// and has the outcome panel play it into the day log, which applies it.
class ExpeditionOutcomeSubSystem final : public StageSystemExpeditionSubSystem {
public:
    Ref<IExpeditionOutcomePanel> outcomePanel;

    void StartSubSystem(DayStage dayStage, int currentDay) override;

    /// One of the luck's outcomes for the day stage, drawn evenly. Throws a logic error for a luck the configuration
    /// has no outcomes for, for the night, which always goes to sleep, and for no day stage at all.
    static Ref<OutcomeSO> GetRandomOutcome(const ExpeditionOutcomeConfigSO& config, DayStage dayStage, LuckType luck);
};

}  // namespace rm
