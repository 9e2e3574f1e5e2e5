#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/shared_assets.h"
#include "run/events/stage_system_config_battle.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The enemy scene of a run readies its pools for the stage's battles while the loading cover hides it.
class EnemyPoolsTest : public EngineTest {
protected:
    EnemyPoolsTest() {
        stage.stageEnemyBaseHealth = 10;
        stage.stageEnemyBaseDamage = 1;
        Assets().currentStage.SetValue(&stage);
        DefineGameplayEnemiesScene();
    }

    /// A wave of `count` enemies of `kind`, from its pool.
    Wave Of(const std::string& kind, int count) {
        WaveEnemyPool& wave = waves.emplace_back("wave");
        wave.count = count;
        wave.enemyChannel = &Enemies().Kind(kind).pool;
        return {.enemy = &wave};
    }
    /// A day whose one event is the battle `config`.
    void AddDay(StageSystemConfigBattle& config) {
        StageSO::Day& day = days.days.emplace_back();
        day.eventSystemDayStages.push_back({.eventDefinition = {.config = &config}});
    }
    static int Made(const std::string& kind) { return Enemies().Kind(kind).pool.Pool()->CountMade(); }
    void Load() {
        Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
        RunFrames();
    }

    StageSO stage{"pools_stage"};
    StageDaysSO days{"pools_days"};
    std::deque<WaveEnemyPool> waves;
    StageSystemConfigBattle first{"first"};
    StageSystemConfigBattle second{"second"};
};

TEST_F(EnemyPoolsTest, HoldEveryEnemyThatOneBattleOfTheStageSendsBeforeAnyBattle) {
    // Two waves of zombies in one battle are out together; the second battle's runners are more than the first's.
    first.waves = {Of("zombie", 3), Of("runner", 1), Of("zombie", 2)};
    second.waves = {Of("zombie", 4), Of("runner", 3)};
    AddDay(first);
    AddDay(second);
    stage.daysPreset = &days;
    Load();
    EXPECT_EQ(Made("zombie"), 5);
    EXPECT_EQ(Made("runner"), 3);
    EXPECT_EQ(Made("bloater"), 0) << "no battle of the stage sends one";
    EXPECT_EQ(Enemies().Kind("zombie").pool.Pool()->CountActive(), 0) << "they wait hidden";
}

TEST_F(EnemyPoolsTest, MakeNoneAheadForAStageWithoutDays) {
    Load();
    EXPECT_EQ(Made("zombie"), 0);
}

}  // namespace
}  // namespace rm
