#pragma once

#include "engine/scene/builder.h"
#include "foundation/channels/variables.h"

namespace rm {

class ExperienceConfig;
class ExperienceUI;

/// The hero's level and experience as the bar shows them.
struct ExperienceBarLinks {
    CustomVariables::IntVariable& level;
    FloatVariable& experience;
};

/// The run's level table, read from assets/data/experience.json on first use; a mistake stops the game with the file
/// and the entry.
ExperienceConfig& RunLevels();

/// The battle screen's experience bar along the top of `box`: the experience's green hexagon with the level number
/// on it, and the bar that fills towards the level's requirement and flashes at every gain. The badge bounces and
/// glows at a level-up.
ExperienceUI& BuildExperienceBar(Builder box, const ExperienceBarLinks& links);

}  // namespace rm
