/*
 * Fills one log entry from its record: icon, text and one of two separators. The sprite is looked
 * up first, so a stage without one throws before anything on the entry changes.
 */
#include "runui/daylog/day_stage_log_ui.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "run/outcomes/day_stage_log.h"

namespace rm {

void DayStageLogUI::Initialize(const DayStageLog& dayStageLog, bool displayDay) {
    dayStageImage->SetSprite(DayStageSprite(dayStageLog.dayStage));
    descriptionText->SetText(dayStageLog.description);
    // Exactly one separator is on after this, whichever was on before, so an entry can be filled
    // again.
    separator->SetActive(!displayDay);
    separatorWithDay->SetActive(displayDay);
    if (displayDay) {
        TextArgs args;
        args.Add("DAY", std::to_string(dayStageLog.day));
        separatorDayText->SetText(Localization::Get(Constants::LOCALIZATION_TABLE_DIALOGUES, "log_day", args));
    }
}

const Sprite* DayStageLogUI::DayStageSprite(DayStage dayStage) const {
    switch (dayStage) {
        case DayStage::Morning: return dayStageMorningSprite;
        case DayStage::Afternoon: return dayStageAfternoonSprite;
        case DayStage::Evening: return dayStageEveningSprite;
        case DayStage::Night: return dayStageNightSprite;
        // None has no icon, so it falls through to the throw, as does a number outside the enum.
        case DayStage::None: break;
    }
    throw std::logic_error(fmt::format("DayStageLogUI: no log entry for the day stage {}", static_cast<int>(dayStage)));
}

}  // namespace rm
