#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageInfoUI;

/// The banner over the start of a run that names the journey ahead; it fades once the run sets off. `progress` is
/// where the stage's progress steps go, under the banner.
struct StageInfoBannerParts {
    StageInfoUI& banner;
    Builder progress;
};
StageInfoBannerParts BuildStageInfoBanner(Builder root);

}  // namespace rm
