/*
 * Builds a crowded fight and steps it a frame at a time, topping up the enemies before each
 * update. The constructor loads the scenes, fills the bag, raises the pool caps and only then
 * starts the battle. After that, each RunFrame refills the road and now and then sweeps up coins
 * before the engine's own frame, while BuildFrame only fills the draw list. The destructor ends
 * the battle and replaces the fight with an empty scene.
 */
#include "busy_fight.h"

#include <algorithm>

#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up.h"
#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_pick_up.h"
#include "content/fight/enemy_templates.h"
#include "content/gameplay/backpack_items.h"
#include "engine/app/app.h"
#include "engine/frame_loop.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "merge/active_merge_item.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"

namespace rm {
namespace {

constexpr double firstFrame = 1.0 / 60;
constexpr int sweepEvery = 180;  // Frames.
constexpr float sweepRadius = 20;
constexpr float sweepSeconds = 0.3f;
/// Enemies come down this far above the top of the screen, so that they walk into view.
constexpr float enterAboveLow = 0.5f;
constexpr float enterAboveHigh = 6;
constexpr float roadHalfWidth = 3.5f;
/// The nine starting cells, each with a tier-four item of one cell: the busiest bag the first days can hold.
constexpr const char* fullBag[] = {"slingshot", "shuriken",   "tennis_ball", "firework", "bomb",
                                   "medkit",    "coin_pouch", "lantern",     "slingshot"};
constexpr int bagTier = 4;
constexpr int bagColumns = 3;
// With three columns, the nine items fill x 2 to 4 and y 1 to 3 of the grid.
constexpr Vec2Int bagCorner{2, 1};

/// The authored pools keep what an authored battle needs waiting; a road this full lets as many fall, and drop coins
/// and puffs, in a frame, so each may keep as many waiting as there are enemies.
template <class T>
void RaiseCaps(int atLeast) {
    // Inactive pools are searched too, and a cap already above `atLeast` stays as it is.
    for (const Ref<ObjectPoolBehaviour<T>>& pool : Scenes::FindAll<ObjectPoolBehaviour<T>>(Search::IncludeInactive)) {
        pool->maxPoolSize = std::max(pool->maxPoolSize, atLeast);
    }
}

}  // namespace

// The parameter is moved from first, so `unpooled` takes its size from the member; `roster` must
// stay declared before it.
BusyFight::BusyFight(std::vector<Squad> roster, int enemyBaseHealth, int enemyBaseDamage, Ref<StageDaysSO> days)
    : roster(std::move(roster)),
      unpooled(this->roster.size()),
      scenes(enemyBaseHealth, enemyBaseDamage, LoadSceneMode::Single, days) {
    FrameLoop::RunFrame(firstFrame);
    int cell = 0;
    for (const char* id : fullBag) {
        ActiveMergeItem& item = Instantiate<ActiveMergeItem>(&BackpackItemTemplate(id, bagTier));
        // Cells fill row by row: the fifth item, cell 4, lands at (2 + 1, 1 + 1) = (3, 2).
        MergeSystemRuntime::instance->RuntimeGrid().PlaceItem(
            {bagCorner.x + cell % bagColumns, bagCorner.y + cell / bagColumns}, item);
        ++cell;
    }
    RaisePoolCaps();
    BattleSystem::IsBattleHappening = true;
    Player::instance->SetInvincible();
    PlayerBattleSystem::instance->Prepare();
}

BusyFight::~BusyFight() {
    BattleSystem::IsBattleHappening = false;
    Scenes::Define("after fight bench", [](SceneBuilder&) {});
    Scenes::Load("after fight bench", LoadSceneMode::Single);
    FrameLoop::RunFrame(firstFrame);
}

void BusyFight::RunFrame(double seconds) {
    KeepTheRoadFull();
    SweepTheCoinsNowAndThen();
    FrameLoop::RunFrame(seconds);
}

void BusyFight::BuildFrame() {
    App::BuildFrame(list);
}

void BusyFight::RaisePoolCaps() const {
    int enemies = 0;
    // Every pool gets the total over all squads, so squads of 30 and 20 raise each cap to at least
    // 50.
    for (const Squad& squad : roster) enemies += squad.count;
    RaiseCaps<EnemyKillable>(enemies);
    RaiseCaps<PickUp>(enemies);
    RaiseCaps<ParticleSystem>(enemies);
}

void BusyFight::SweepTheCoinsNowAndThen() {
    // The count rises before the test, so the first sweep comes on the 180th frame.
    if (++sinceSweep < sweepEvery) return;
    sinceSweep = 0;
    // Two yoyo loops widen the radius and bring it back, 0.6 seconds in all, well within the 180
    // frames between sweeps at 60 a second.
    PlayerPickUp::context->DOExpandPickupRadius(sweepRadius, sweepSeconds).SetLoops(2, LoopType::Yoyo);
}

void BusyFight::SendDown(EnemyKillable& enemy) {
    const float top = rm::Enemies().topScreenHeightWorldUnit.Value();
    // The generator has a fixed seed, so the sequence of random offsets repeats from run to run.
    enemy.Object().SetPosition(
        {random.Float(-roadHalfWidth, roadHalfWidth), top + random.Float(enterAboveLow, enterAboveHigh), 0});
}

void BusyFight::KeepTheRoadFull() {
    for (std::size_t i = 0; i < roster.size(); ++i) {
        EnemyKind& kind = rm::Enemies().Kind(roster[i].kind);
        if (kind.IsPooled()) {
            while (kind.pool.Pool()->CountActive() < roster[i].count) SendDown(*kind.pool.Pool()->Get());
            continue;
        }
        std::vector<Ref<EnemyKillable>>& onRoad = unpooled[i];
        // Refs to bosses that are gone test false; they must be dropped before the count, or they
        // would hold places and no replacement would come.
        std::erase_if(onRoad, [](const Ref<EnemyKillable>& enemy) { return !enemy; });
        while (static_cast<int>(onRoad.size()) < roster[i].count) {
            EnemyKillable& boss = Instantiate<EnemyKillable>(&kind.enemyTemplate);
            SendDown(boss);
            onRoad.emplace_back(&boss);
        }
    }
}

}  // namespace rm
