#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageLevelStepProgressUI;

/// The stage's account of the player's progress, as the world tab and a run's opening banner both show it: the
/// chapter at the top of `progress`, the longest the player has lasted below it, and a marker for each day along
/// its foot. `progress` is laid out by the caller; whatever lies between the record and the markers is the caller's.
StageLevelStepProgressUI& BuildStageProgressSteps(Builder progress);

/// The height the texts and the markers take together, with nothing between them.
inline constexpr float stageProgressStepsHeight = 320;

}  // namespace rm
