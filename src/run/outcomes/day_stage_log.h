#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "run/day_night_cycle_system.h"
#include "run/outcomes/luck_type.h"
#include "run/outcomes/outcome_modifier.h"

namespace rm {

/// One line of the day log, as a stage event hands it over: when it happened and what to say. The kinds below add a
/// luck grade, the effects to show as chips and apply, or both.
struct DayStageLog {
    virtual ~DayStageLog() = default;

    DayNightCycleSystem::DayStage dayStage = DayNightCycleSystem::DayStage::None;
    std::string description;
    /// From 1.
    int day = 0;
};

struct DayStageLogLuck : DayStageLog {
    LuckType luckType = LuckType::BadOne;
};

struct DayStageLogOutcomeModifier : DayStageLog {
    /// The outcome's own modifiers, not copies: the log shows each and passes it to the player.
    std::vector<Ref<OutcomeModifier>> modifiers;
};

struct DayStageLogOutcomeModifierLuck : DayStageLogOutcomeModifier {
    LuckType luckType = LuckType::BadOne;
};

}  // namespace rm
