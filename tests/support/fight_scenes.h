#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_settings_so.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"

namespace rm {

/// The fight world alone and its enemy scene, on a stage of their own and with a copy of the run's backpack grid, as
/// a run's battle has them: the ground on which the fight tests and the speed figures stand their fights. The scenes
/// load with the next frame, which the owner runs, as it starts the battle and ends it. It takes no test framework,
/// so that the speed figures can build it.
class FightScenes {
public:
    /// The enemies have the health and damage of a stage with these bases. The fight scene comes in as `fightLoad`
    /// says: beside the scenes already loaded, or in place of them. Given `days`, the stage plays them, and the enemy
    /// scene readies its pools for their battles as a run's does.
    FightScenes(int enemyBaseHealth, int enemyBaseDamage, LoadSceneMode fightLoad, Ref<StageDaysSO> days = {});
    FightScenes(const FightScenes&) = delete;
    FightScenes& operator=(const FightScenes&) = delete;

    StageSO stage{"fight_stage"};
    std::unique_ptr<MergeGridSO> grid;
    MergeSystemSettingsSO settings{"fight_backpack"};
};

}  // namespace rm
