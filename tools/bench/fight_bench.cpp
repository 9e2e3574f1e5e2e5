#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up.h"
#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_pick_up.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/fight_census.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/hero_content.h"
#include "content/shared_assets.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "merge/active_merge_item.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

constexpr double frame = 1.0 / 60;
/// Long enough for every pool to have made what the fight needs and every picture to be drawn once.
constexpr int warmUpFrames = 600;
constexpr int stageHealth = 60;
constexpr int sweepEvery = 180;  // Frames.
constexpr float sweepRadius = 20;
constexpr float sweepSeconds = 0.3f;
/// The nine starting cells, each with a tier-four item of one cell: the busiest bag the first days can hold.
constexpr const char* fullBag[] = {"slingshot", "shuriken",   "tennis_ball", "firework", "bomb",
                                   "medkit",    "coin_pouch", "lantern",     "slingshot"};

/// A fight at full tilt: the gameplay and enemy scenes, a full bag and the gun, and zombies sent down whenever the
/// road holds fewer than `enemies`. The hero is spared so that it goes on.
class BusyFight {
public:
    explicit BusyFight(int enemies) : enemies(enemies) {
        stage.stageEnemyBaseHealth = stageHealth;
        stage.stageEnemyBaseDamage = 1;
        Assets().currentStage.SetValue(&stage);
        grid = BackpackItemDatabase::Get().Grid().Copy();
        settings.grid = grid.get();
        MergeSystemRuntime::Start(&settings);
        DefineFightScene();
        DefineGameplayEnemiesScene();
        Scenes::Load(fightSceneName, LoadSceneMode::Single);
        Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
        FrameLoop::RunFrame(frame);
        int cell = 0;
        for (const char* id : fullBag) {
            ActiveMergeItem& item = Instantiate<ActiveMergeItem>(&BackpackItemTemplate(id, 4));
            MergeSystemRuntime::instance->RuntimeGrid().PlaceItem({2 + cell % 3, 1 + cell / 3}, item);
            ++cell;
        }
        RaisePoolCaps();
        BattleSystem::IsBattleHappening = true;
        Player::instance->SetInvincible();
        PlayerBattleSystem::instance->Prepare();
    }
    ~BusyFight() {
        BattleSystem::IsBattleHappening = false;
        Scenes::Define("after fight bench", [](SceneBuilder&) {});
        Scenes::Load("after fight bench", LoadSceneMode::Single);
        FrameLoop::RunFrame(frame);
    }
    BusyFight(const BusyFight&) = delete;
    BusyFight& operator=(const BusyFight&) = delete;

    /// One frame as the game runs it, kept apart so that a profiler can count the measured frames alone.
    [[gnu::noinline]] void RunAndDrawFrame() {
        KeepTheRoadFull();
        SweepTheCoinsNowAndThen();
        FrameLoop::RunFrame(frame);
        Renderer::BuildFrame(list);
    }
    const DrawList& List() const { return list; }

private:
    /// The authored pools keep what an authored battle needs waiting; a road of hundreds lets as many fall, and drop
    /// coins and puffs, in a frame, so each may keep as many waiting as there are enemies.
    template <class T>
    void RaiseCaps() const {
        for (const Ref<ObjectPoolBehaviour<T>>& pool :
             Scenes::FindAll<ObjectPoolBehaviour<T>>(Search::IncludeInactive)) {
            pool->maxPoolSize = std::max(pool->maxPoolSize, enemies);
        }
    }
    void RaisePoolCaps() const {
        RaiseCaps<EnemyKillable>();
        RaiseCaps<PickUp>();
        RaiseCaps<ParticleSystem>();
    }
    /// Coins lie where zombies fall until the hero's sphere gathers them, as it does after each battle.
    void SweepTheCoinsNowAndThen() {
        if (++sinceSweep < sweepEvery) return;
        sinceSweep = 0;
        PlayerPickUp::context->DOExpandPickupRadius(sweepRadius, sweepSeconds).SetLoops(2, LoopType::Yoyo);
    }
    void KeepTheRoadFull() {
        const float top = Enemies().topScreenHeightWorldUnit.Value();
        while (Enemies().Kind("zombie").pool.Pool()->CountActive() < enemies) {
            EnemyKillable& zombie = *Enemies().Kind("zombie").pool.Pool()->Get();
            zombie.Object().SetPosition({random.Float(-3.5f, 3.5f), top + random.Float(0.5f, 6), 0});
        }
    }

    int enemies;
    StageSO stage{"bench_stage"};
    std::unique_ptr<MergeGridSO> grid;
    MergeSystemSettingsSO settings{"bench_backpack"};
    RandomGenerator random{5};
    int sinceSweep = 0;
    DrawList list;
};

/// The fight's frame, updated and made into triangles, with the 99th percentile of its time, its batches, and what
/// the pools made and the art rasterised after the warm-up (both should stay 0).
void FightFrame(benchmark::State& state) {
    Random::Seed(3);
    BusyFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < warmUpFrames; ++i) fight.RunAndDrawFrame();
    const FightCensus warm = FightCensus::Take();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fight.RunAndDrawFrame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(spent.count());
        benchmark::DoNotOptimize(fight.List().Vertices().data());
    }
    const FightCensus after = FightCensus::Take();
    std::ranges::sort(milliseconds);
    const auto p99 = static_cast<std::size_t>(static_cast<double>(milliseconds.size() - 1) * 0.99);
    state.counters["p99_ms"] = milliseconds.empty() ? 0 : milliseconds[p99];
    state.counters["batches"] = Renderer::LastFrame().batches;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
    state.counters["pooled_made"] = after.Pooled() - warm.Pooled();
    state.counters["rasterised"] = after.rasterised - warm.rasterised;
}
BENCHMARK(FightFrame)->Arg(60)->Arg(600)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
