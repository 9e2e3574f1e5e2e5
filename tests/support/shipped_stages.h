#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "merge/merge_grid_so.h"
#include "run/events/sleep_config_file.h"
#include "run/stage/stage_file.h"

namespace rm {

/// The shipped stage file, read with empty stand-ins for the event kinds (which the gameplay scene makes) and the
/// game's own configurations, backpack items and pieces, wave enemies and grid: what a test of the menu or of the
/// data needs of the stages without a run.
struct ShippedStages {
    ShippedStages();

    Template battle{"battle", {}}, wave{"wave", {}}, boss{"boss", {}}, shop{"shop", {}};
    Template expedition{"expedition", {}}, sleep{"sleep", {}};
    std::unique_ptr<MergeGridSO> grid;
    SleepConfigFile nights;
    StageFile::Events events;
    std::unique_ptr<StageFile> file;
};

}  // namespace rm
