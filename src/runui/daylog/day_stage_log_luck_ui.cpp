/*
 * Shows the luck's name and frame, then fills the rest as a plain entry.
 */
#include "runui/daylog/day_stage_log_luck_ui.h"

#include "run/outcomes/day_stage_log.h"

namespace rm {

void DayStageLogLuckUI::Initialize(const DayStageLogLuck& dayStageLog, bool displayDay) {
    luck.Show(dayStageLog.luckType, names);
    DayStageLogUI::Initialize(dayStageLog, displayDay);
}

}  // namespace rm
