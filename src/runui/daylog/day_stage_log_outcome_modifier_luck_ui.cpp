/*
 * Shows the luck's name and frame, then has the base entry keep the effects for their later
 * animation.
 */
#include "runui/daylog/day_stage_log_outcome_modifier_luck_ui.h"

#include "run/outcomes/day_stage_log.h"

namespace rm {

void DayStageLogOutcomeModifierLuckUI::Initialize(const DayStageLogOutcomeModifierLuck& dayStageLog, bool displayDay) {
    luck.Show(dayStageLog.luckType, names);
    DayStageLogOutcomeModifierUI::Initialize(dayStageLog, displayDay);
}

}  // namespace rm
