/*
 * Prepares a stage and a backpack, then requests the fight scene and its enemy scene. The shared
 * current stage and the merge settings point into this object.
 */
#include "support/fight_scenes.h"

#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/shared_assets.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_system_runtime.h"

namespace rm {

FightScenes::FightScenes(int enemyBaseHealth, int enemyBaseDamage, LoadSceneMode fightLoad, Ref<StageDaysSO> days) {
    stage.daysPreset = days;
    stage.stageEnemyBaseHealth = enemyBaseHealth;
    stage.stageEnemyBaseDamage = enemyBaseDamage;
    Assets().currentStage.SetValue(&stage);
    // The settings hold a bare pointer to this copy, which the `grid` member owns.
    grid = BackpackItemDatabase::Get().Grid().Copy();
    settings.grid = grid.get();
    MergeSystemRuntime::Start(&settings);
    DefineFightScene();
    DefineGameplayEnemiesScene();
    Scenes::Load(fightSceneName, fightLoad);
    Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
}

}  // namespace rm
