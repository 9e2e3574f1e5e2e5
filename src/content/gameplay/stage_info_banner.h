#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageInfoUI;
class StageLevelStepProgressUI;

/// The banner over the start of a run that names the journey ahead in the words of its land, with the stage's progress
/// steps under it as the world tab shows them, filled with the player's record on the stage being entered; it fades
/// once the run sets off.
struct StageInfoBannerParts {
    StageInfoUI& banner;
    StageLevelStepProgressUI& progress;
};
StageInfoBannerParts BuildStageInfoBanner(Builder root);

}  // namespace rm
