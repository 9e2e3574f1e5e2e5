/*
 * Turns a stage's progress record into two localized texts and the state of each day marker.
 * ShowProgress works out the numbers and hands them to the two setters, which can also be called
 * alone.
 */
#include "meta/world/stage_level_step_progress_ui.h"

#include <string>

#include "backend/records/progress_records.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "meta/world/stage_level_step_ui.h"
#include "run/stage/stage_so.h"

namespace rm {

void StageLevelStepProgressUI::SetChapterText(int chapterNumber) {
    TextArgs chapterArgs;
    chapterArgs.Add("value", std::to_string(chapterNumber));
    chapterText->SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_stage_chapter", chapterArgs));
}

void StageLevelStepProgressUI::SetLongestDaysSurvived(int daysSurvived, int maxDays) {
    TextArgs daysSurvivedArgs;
    daysSurvivedArgs.Add("value", std::to_string(daysSurvived));
    daysSurvivedArgs.Add("max", std::to_string(maxDays));
    daysSurvivedText->SetText(
        Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_stage_chapter_dayssurvived", daysSurvivedArgs));
    // With 3 days survived of 5 and 8 markers, markers 1 to 3 are complete, 4 is current, 5 is
    // empty and has no line, and 6 to 8 are hidden. When the record reaches maxDays, no marker is
    // current.
    for (int day = 0; day < static_cast<int>(steps.size()); ++day) {
        StageLevelStepUI& step = *steps[day];
        step.Object().SetActive(day < maxDays);
        if (day >= maxDays) continue;
        step.WithNumberText(day + 1).WithLine(day + 1 < maxDays);
        if (day < daysSurvived) {
            step.SetComplete();
        } else if (day == daysSurvived) {
            step.SetCurrent();
        } else {
            step.SetEmpty();
        }
    }
}

void StageLevelStepProgressUI::ShowProgress(const ServerResponseModel::StageProgress& progress, const StageSO& stage) {
    SetChapterText(progress.stageId + 1);
    // A stage without a days preset counts as 0 days, which hides every marker.
    SetLongestDaysSurvived(progress.dayRecord, stage.DaysPreset() ? static_cast<int>(stage.Days().size()) : 0);
}

}  // namespace rm
