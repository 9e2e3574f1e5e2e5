#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/wave_enemy.h"
#include "combat_fixture.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "run/events/battle_enemy_warning_so.h"
#include "runui/hud/warning_ui.h"

namespace rm {
namespace {

/// An enemy that only stands where it is spawned.
class StandingEnemy final : public EnemyKillable {
public:
    void Damage(Vec3, Vec3, IDamageResponsible&, const IDamageStrategy&) override {}
};

const Template standingEnemy("standing_enemy", [](Builder root) { root.Add<StandingEnemy>(); });

// Assets outlive the scene objects that read them.
FloatVariable top{"top_screen_height", 8};
BattleEnemyWarningSO bossWarning{"boss_warning"};

class EnemySpawnerTest : public CombatTest {
protected:
    /// A wave of `count` enemies from x = -1 to 1, `interval` seconds apart.
    Wave MakeWave(const std::string& name, int count, float start, float interval) {
        auto& enemy = waveEnemies.emplace_back(std::make_unique<WaveEnemyTemplate>(name));
        enemy->count = count;
        enemy->spawnPositionBoundsX = {-1, 1};
        enemy->enemyPrefab = &standingEnemy;
        return {.startTime = start, .enemy = enemy.get(), .spawnIntervalRange = {interval, interval}};
    }
    /// Enables a spawner with `waves` and answers how many enemies stand after each of `frames` frames.
    std::vector<int> Spawned(std::vector<Wave> waves, const std::vector<double>& frames) {
        SceneObject& object = SceneObject::Create("spawner");
        object.SetActive(false);
        EnemySpawner& spawner = object.Add<EnemySpawner>();
        spawner.topScreenHeightWorldUnit = &top;
        spawner.SetWaves(std::move(waves));
        object.SetActive(true);
        std::vector<int> counts;
        for (const double seconds : frames) {
            RunFrames(1, seconds);
            counts.push_back(static_cast<int>(Scenes::FindAll<StandingEnemy>().size()));
        }
        return counts;
    }

    /// The heads-up warning banner, hidden until a wave plays it.
    static WarningUI& AddBanner() {
        SceneObject& object = SceneObject::Create("banner");
        object.SetActive(false);
        object.Add<RectLayout>();
        auto& banner = object.Add<WarningUI>();
        banner.canvas = &object.Add<Canvas>();
        banner.canvas->SetEnabled(false);
        banner.warningDescriptionText = &object.Add<Text>();
        banner.warningAnimator = &object.Add<Animator>();
        banner.warningAnimator->SetEnabled(false);
        object.SetActive(true);
        return banner;
    }

    std::vector<std::unique_ptr<WaveEnemyTemplate>> waveEnemies;
};

TEST_F(EnemySpawnerTest, AWaveSpawnsOneIntervalAfterItStartsAndALongFrameSpawnsSeveral) {
    // Starts at 0: the first enemy comes 0.1 s later, then every 0.1 s; a 0.25 s frame brings two at once.
    EXPECT_EQ(Spawned({MakeWave("zombies", 5, 0, 0.1f)}, {0.05, 0.05, 0.1, 0.25, 0.25}),
              (std::vector<int>{0, 1, 2, 4, 5}));
    for (const Ref<StandingEnemy>& enemy : Scenes::FindAll<StandingEnemy>()) {
        EXPECT_EQ(enemy->Object().Position().y, 8.5f);
        EXPECT_LE(std::abs(enemy->Object().Position().x), 1);
    }
}

TEST_F(EnemySpawnerTest, WavesRunSideBySideAndAnEmptyOneSpawnsNothing) {
    Localization::Load();
    const WarningUI& banner = AddBanner();
    bossWarning.message = {"System", "sys_battle_warning_horde"};
    Wave warned = MakeWave("boss", 1, 0.2f, 0.1f);
    warned.enemy->warning = &bossWarning;
    // Frames of 0.1 s: the two plain waves start together in the frame that reaches 0.2, which already counts one
    // interval, so both spawn in it; the warned one, which starts with them, comes half a second later.
    EXPECT_EQ(Spawned({MakeWave("left", 1, 0.2f, 0.1f), MakeWave("right", 1, 0.2f, 0.1f), MakeWave("none", 0, 0, 0.1f),
                       warned},
                      std::vector<double>(9, 0.1)),
              (std::vector<int>{0, 2, 2, 2, 2, 2, 3, 3, 3}));
    EXPECT_TRUE(banner.canvas->IsEnabled()) << "the warned wave shows its banner as it starts";
    EXPECT_EQ(banner.warningDescriptionText->Content(), "A horde is coming!");
}

TEST_F(EnemySpawnerTest, CountsTheEnemiesOfAllWavesAndEveryKill) {
    EnemySpawner& spawner = SceneObject::Create("spawner").Add<EnemySpawner>();
    spawner.SetWaves({MakeWave("a", 3, 0, 1), MakeWave("b", 4, 5, 1)});
    EXPECT_EQ(spawner.CountTotalWaveEnemies(), 7);

    CustomVariables::IntVariable kills{"kill_count", 0};
    EnemyManager& manager = SceneObject::Create("enemies").Add<EnemyManager>();
    manager.killCount = &kills;
    EXPECT_EQ(EnemyManager::instance.Get(), &manager);
    TrainingDummy& zombie = AddDummy("zombie", 10);
    EnemyKillable::OnEnemyKilled.Raise(&zombie);
    EnemyKillable::OnEnemyKilled.Raise(&zombie);
    EXPECT_EQ(kills.Value(), 2);
    manager.killCount = nullptr;
}

}  // namespace
}  // namespace rm
