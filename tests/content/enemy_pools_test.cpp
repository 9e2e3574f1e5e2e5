#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "run/events/stage_system_config_battle.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "support/engine_test.h"
#include "support/fight_scenes.h"
#include "support/offscreen_display.h"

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

/// The last stage's fight and enemy scenes, come in as under the loading cover and drawn there once.
class EnemyArtTest : public EngineTest {
protected:
    EnemyArtTest() : scenes(10, 1, LoadSceneMode::Additive, LoadShippedStages().GetAllStages().back()->DaysPreset()) {
        RunFrames();
        Renderer::BuildFrame(triangles);
    }
    ~EnemyArtTest() override {
        Scenes::Unload(gameplayEnemiesSceneName);
        Scenes::Unload(fightSceneName);
        RunFrames(2);
    }

    OffscreenDisplay display{1080, 1920};
    FightScenes scenes;
    DrawList triangles;
};

TEST_F(EnemyArtTest, EveryKindTheStageSendsIsDrawnUnderTheCoverAtEachSizeItsClipsShowIt) {
    const int underTheCover = SpriteLibrary::RasterCount();
    std::vector<Ref<EnemyKillable>> enemies;
    for (const Ref<ObjectPoolBehaviourChannel<EnemyKillable>>& pool : Enemies().Pools()) {
        if (pool->Pool()->CountMade() == 0) continue;
        EnemyKillable& enemy = *pool->Pool()->Get();
        // Four abreast on the road in view, where they walk, strike and fall.
        const auto place = static_cast<float>(enemies.size());
        enemy.Object().SetPosition({-2.4f + 1.6f * std::fmod(place, 4.0f), 1 + 3 * std::floor(place / 4), 0});
        enemies.emplace_back(&enemy);
    }
    EXPECT_GE(enemies.size(), 4u) << "the last stage's battles send runners, hags, skeletons, bloaters and more";
    RunFrames(10);
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display.SavePicture(folder / "enemy_kinds_1920.png");
    for (const Ref<EnemyKillable>& enemy : enemies) {
        SCOPED_TRACE(enemy->Object().name);
        // The stretch of a shadow as a figure strikes or falls takes it a size up.
        Animator& animator = enemy->Object().FindChild(figureName)->Get<Animator>();
        for (const auto& state : animator.controller->States()) {
            animator.Play(state->Path());
            for (double t = 0; t < state->Clip().length; t += frameSeconds) {
                RunFrames();
                Renderer::BuildFrame(triangles);
            }
        }
        EXPECT_EQ(SpriteLibrary::RasterCount(), underTheCover) << "it drew new art in view";
    }
}

}  // namespace
}  // namespace rm
