#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class StageLevelStepUI;
class StageSO;
class Text;

namespace ServerResponseModel {
struct StageProgress;
}

/// The account of the stage to play, on the world tab and over the start of a run: its chapter, the longest the player
/// has lasted on it out of its days, and a marker for each of its days, done up to that record and pulsing on the next
/// one.
class StageLevelStepProgressUI final : public Component {
public:
    Ref<Text> chapterText;
    Ref<Text> daysSurvivedText;
    /// As many as the longest stage has days; those beyond the stage's stay hidden.
    std::vector<Ref<StageLevelStepUI>> steps;

    void SetChapterText(int chapterNumber);
    void SetLongestDaysSurvived(int daysSurvived, int maxDays);
    /// Both, for `stage` as the player's record on it stands.
    void ShowProgress(const ServerResponseModel::StageProgress& progress, const StageSO& stage);
};

}  // namespace rm
