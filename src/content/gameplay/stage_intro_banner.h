#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageIntroUI;

/// The banner that announces the first day, in the middle of the screen.
StageIntroUI& BuildStageIntroBanner(Builder box);

}  // namespace rm
