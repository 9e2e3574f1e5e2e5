#pragma once

#include "runui/daylog/day_stage_log_outcome_modifier_ui.h"
#include "runui/daylog/luck_display.h"

namespace rm {

struct DayStageLogOutcomeModifierLuck;

/// An entry that carries an outcome drawn by luck: the outcome's entry with the luck's name in its frame.
class DayStageLogOutcomeModifierLuckUI final : public DayStageLogOutcomeModifierUI {
public:
    LuckDisplay luck;

    void Initialize(const DayStageLogOutcomeModifierLuck& dayStageLog, bool displayDay);

private:
    static inline LuckDisplay::NameCache names;
};

}  // namespace rm
