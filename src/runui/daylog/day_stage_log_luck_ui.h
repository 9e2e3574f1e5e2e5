#pragma once

#include "runui/daylog/day_stage_log_ui.h"
#include "runui/daylog/luck_display.h"

namespace rm {

struct DayStageLogLuck;

/// An entry that tells how an expedition's luck turned out: the plain entry with the luck's name in its frame.
class DayStageLogLuckUI final : public DayStageLogUI {
public:
    LuckDisplay luck;

    void Initialize(const DayStageLogLuck& dayStageLog, bool displayDay);

private:
    static inline LuckDisplay::NameCache names;
};

}  // namespace rm
