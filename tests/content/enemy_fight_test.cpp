/*
 * Runs small fights in a loaded scene and checks how enemies spawn, walk, attack, die, drop coins
 * and return to their pools, then checks the balance file's errors on plain text. The fixture sets
 * the shared stage and enemy content first, loads the fight scene, and adds the enemies scene on
 * top. Tests then hand waves to the spawner, switch it on and run time. Kill counts and battle end
 * conditions are shared state, so they are compared with their value at the start of the test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "combat/damage/default_damage_strategy.h"
#include "combat/enemies/coin_drop_controller.h"
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/enemy_attack_ranged.h"
#include "combat/enemies/enemy_audio.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "combat/enemies/zombie_ai.h"
#include "combat/pickups/pick_up_animation_coin.h"
#include "combat/pickups/pick_up_coin.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_balance.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/json_node.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_so.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// The size is half the visible height. With the camera at y 0 the view runs from -8.89 to 8.89, so
// the hero at -7.6 stands 1.29 units above the lower edge.
constexpr float orthographicSize = 8.89f;
constexpr float heroY = -7.6f;
constexpr float roadSpeed = 1.5f;
constexpr int stageHealth = 40;
constexpr int stageDamage = 6;

// The fight's stage outlives every enemy that reads it.
StageSO stage{"test_stage"};

/// The gun's stand-in: it hits whatever it is pointed at for as much as it is told.
class TestGun final : public Component, public IDamageResponsible {
public:
    // Both overloads below hand out this one object by reference, so a damage value written before
    // a shot is the one the shot reads.
    DamageSourceValues values;
    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
};

// Pictures go to a folder below the working directory. Creating it again when it already exists
// does nothing, so each call can do so.
std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// A small fight: the road, the hero standing where he fights, and a spawner sending a few waves down at him.
class EnemyFightTest : public EngineTest {
protected:
    EnemyFightTest() : display(1080, 1920) {
        // The stage is filled and made current before any scene loads, so that enemies find these
        // numbers from the start.
        stage.stageEnemyBaseHealth = stageHealth;
        stage.stageEnemyBaseDamage = stageDamage;
        Assets().currentStage.SetValue(&stage);
        // The count of dropped coins is not part of a scene, so it would carry over from the test
        // before.
        CoinDropController::ResetCoinsDropped();
        EnemyContent& enemies = Enemies();
        enemies.playerPositionY.SetValue(heroY);
        enemies.topScreenHeightWorldUnit.SetValue(orthographicSize);
        zombies.count = 6;
        zombies.spawnPositionBoundsX = {-3, 3};
        // The wave keeps a pointer to the kind's own pool, so its enemies are drawn from there and
        // not made anew.
        zombies.enemyChannel = &enemies.Kind("zombie").pool;
        spitters.count = 2;
        spitters.spawnPositionBoundsX = {-3, 3};
        spitters.enemyChannel = &enemies.Kind("spitter").pool;
        brutes.count = 1;
        brutes.spawnPositionBoundsX = {-2, 2};
        brutes.enemyChannel = &enemies.Kind("brute").pool;
        LoadScene(
            [this](SceneBuilder& scene) {
                scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(orthographicSize);
                BuildRoad(scene.Root("road"), RoadTheme::Moor).speed = roadSpeed;
                BuildActor(scene.Root("hero").At(0, heroY), HeroLook());
                gun = &scene.Root("gun").At(0, heroY).Add<TestGun>();
            },
            "Fight");
        DefineGameplayEnemiesScene();
        // Additive loading keeps the road, the hero and the gun; an ordinary load would replace
        // them.
        Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
        RunFrames();
        // The search includes inactive objects so that the spawner is found while it is off. Tests
        // switch it on after they have set the waves.
        spawner = Scenes::FindFirst<EnemySpawner>(Search::IncludeInactive);
    }
    // This body runs before the members are destroyed. The scenes go first and two frames let the
    // unloading finish, so nothing in them still points at the wave pools when those go.
    ~EnemyFightTest() override {
        Scenes::Unload(gameplayEnemiesSceneName);
        Scenes::Unload("Fight");
        RunFrames(2);
    }

    void StartWaves() {
        // The waves must be set before the spawner is enabled. Each entry points at a pool held by
        // the fixture and is not a copy of it.
        spawner->SetWaves({{.startTime = 0, .enemy = &zombies, .spawnIntervalRange = {0.4f, 0.8f}},
                           {.startTime = 1, .enemy = &spitters, .spawnIntervalRange = {0.8f, 1.2f}},
                           {.startTime = 1.5f, .enemy = &brutes, .spawnIntervalRange = {0.5f, 0.5f}}});
        spawner->SetEnabled(true);
    }
    /// Shoots the lowest living enemy for `damage`.
    bool ShootLowest(float damage) {
        // The lowest enemy is the one furthest down the road. Dead ones can still be in the scene,
        // so they are skipped; two shots without a frame between them therefore hit two different
        // enemies.
        Ref<EnemyKillable> lowest;
        for (const Ref<EnemyKillable>& enemy : Scenes::FindAll<EnemyKillable>()) {
            if (enemy->GetState() == KillableObject::State::DEAD) continue;
            if (!lowest || enemy->Object().Position().y < lowest->Object().Position().y) lowest = enemy;
        }
        // With nobody alive there is no target, and the caller learns it from the result.
        if (!lowest) return false;
        gun->values.damage = damage;
        lowest->Damage(lowest->Object().Position(), Vec3(0, 1, 0), *gun, strategy);
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the display is there before the
    // wave pools and goes after them.
    OffscreenDisplay display;
    WaveEnemyPool zombies{"zombie wave"};
    WaveEnemyPool spitters{"spitter wave"};
    WaveEnemyPool brutes{"brute wave"};
    Ref<EnemySpawner> spawner;
    Ref<TestGun> gun;
    const DefaultDamageStrategy strategy;
};

TEST_F(EnemyFightTest, EnemiesComeDownTheRoadStopInFrontOfTheHeroAndDropCoinsAsTheyDie) {
    // The kill count outlives a test, so the check below looks at the rise and not at the total.
    const int killsBefore = Enemies().killCount.Value();
    StartWaves();
    // 6 zombies, 2 spitters and 1 brute.
    EXPECT_EQ(spawner->CountTotalWaveEnemies(), 9);
    RunFor(4.5);
    display.SavePicture(PictureOf("enemies_coming_1080x1920"));

    // The two lowest fall, each leaving a coin and a puff where it stood.
    for (int i = 0; i < 2; ++i) ShootLowest(1000);
    // A few frames catch the fall itself; the 0.6 s after it gives the coins time to appear.
    RunFrames(8);
    display.SavePicture(PictureOf("enemies_dying_1080x1920"));
    RunFor(0.6);
    display.SavePicture(PictureOf("enemies_dropped_coins_1080x1920"));
    EXPECT_EQ(Enemies().killCount.Value(), killsBefore + 2);
    EXPECT_EQ(Scenes::FindAll<PickUpCoin>().size(), 2u);

    RunFor(16);
    // Everyone left has reached a point of the arc in front of the hero, and swings at him there.
    int attacking = 0;
    for (const Ref<EnemyMovement>& enemy : Scenes::FindAll<EnemyMovement>()) {
        EXPECT_EQ(enemy->GetState(), EnemyMovement::State::Attacking) << enemy->Object().name;
        // The arc lies in front of the hero, so with heroY at -7.6 each enemy must have come below
        // -1.6.
        EXPECT_LT(enemy->Object().Position().y, heroY + 6);
        ++attacking;
    }
    // 9 enemies less the 2 shot. The count also keeps the loop from passing when it finds nobody.
    EXPECT_EQ(attacking, 7);
    display.SavePicture(PictureOf("enemies_attacking_1080x1920"));
}

TEST_F(EnemyFightTest, TheWaveBossFallsSpillsHisCoinsAndLetsTheBattleEndOnceTheyHaveLanded) {
    const int pendingBefore = BattleSystem::PendingEndConditions();
    // The boss has no pool, so his wave names a template to copy instead of a channel. Equal
    // bounds of 0 put him in the middle of the road.
    WaveEnemyTemplate king{"king wave"};
    king.count = 1;
    king.spawnPositionBoundsX = {0, 0};
    king.enemyPrefab = &Enemies().Kind("moorKing").enemyTemplate;
    spawner->SetWaves({{.startTime = 0, .enemy = &king, .spawnIntervalRange = {0.1f, 0.1f}}});
    spawner->SetEnabled(true);
    RunFor(0.2);
    EXPECT_EQ(BattleSystem::PendingEndConditions(), pendingBefore + 2) << "his fall and his loot";
    RunFor(6);
    ASSERT_TRUE(ShootLowest(100000));
    RunFor(1.5);
    const auto coins = Scenes::FindAll<PickUpCoin>().size();
    // The spill is random within its range and the boss also leaves one ordinary coin. A spill of
    // 2 to 4 would therefore give 3 to 5 coins.
    const MinMaxRangeInt spill = FightBalance::Get().Of("moorKing").coinSpill;
    EXPECT_GE(coins, static_cast<std::size_t>(spill.min) + 1) << "his spill, and his coin as an enemy";
    EXPECT_LE(coins, static_cast<std::size_t>(spill.max) + 1);
    display.SavePicture(PictureOf("boss_falling_1080x1920"));
    // Both conditions are gone only after the coins have come to rest, so the fall alone does not
    // end the battle.
    RunFor(3);
    EXPECT_EQ(BattleSystem::PendingEndConditions(), pendingBefore);
}

TEST_F(EnemyFightTest, EachPooledEnemyGoesBackToItsOwnPoolAndACoinFliesOnlyItsVisual) {
    EnemyContent& enemies = Enemies();
    for (const Ref<ObjectPoolBehaviourChannel<EnemyKillable>>& channel : enemies.Pools()) {
        const Ref<EnemyKillable> enemy = channel->Pool()->Get();
        // The channel stored on the enemy is its way back. A wrong one would return it to another
        // kind's pool, and a later wave would get the wrong enemy.
        EXPECT_EQ(enemy->enemyChannel, channel) << channel->name;
        EXPECT_FALSE(enemy->disableWhenDead);
        channel->Pool()->Release(*enemy);
    }
    const Ref<PickUp> coin = enemies.coins.Pool()->Get();
    const Ref<SceneObject> visual = coin->Object().Get<PickUpAnimationCoin>().visual;
    // The visual is a child of the coin, so moving it leaves the coin itself in place.
    EXPECT_EQ(visual->Parent(), Ref<SceneObject>(coin->Object()));
}

TEST_F(EnemyFightTest, EveryKindOfTheRosterComesOutWithItsFigureItsClipsAndItsSounds) {
    for (EnemyKind& kind : Enemies().kinds) {
        SCOPED_TRACE(kind.balance.name);
        // Kinds without a pool, such as the wave boss, are copied from their template. They start
        // at y 20, above the upper edge of the view at 8.89.
        const Ref<EnemyKillable> pooled = kind.IsPooled() ? kind.pool.Pool()->Get() : nullptr;
        SceneObject& enemy = pooled ? pooled->Object() : Instantiate(&kind.enemyTemplate, nullptr, Vec3(0, 20, 0));
        RunFrames(1);
        const Animator& animator = enemy.FindChild(std::string(figureName))->Get<Animator>();
        const ActorLook& look = LookOf(kind.balance);
        // Compared by address: enemies with the same look share one controller instead of each
        // having a copy.
        EXPECT_EQ(animator.controller, &ControllerOf(look));
        // The first state in the look's list is the one the animator must start in, so the order
        // of that list matters.
        EXPECT_TRUE(animator.IsInState(look.states.front().name));
        for (const ActorState& state : look.states) {
            EXPECT_TRUE(AnimationClip::Load(state.clip).length > 0) << state.clip;
        }
        const EnemyAudio& audio = enemy.Get<EnemyAudio>();
        for (const Ref<AudioCueSO>& cue : {audio.deathAudio, audio.damageAudio, enemy.Get<AudioCue>()._audioCue}) {
            // This stops the test on a missing cue, since the next line dereferences it.
            ASSERT_TRUE(cue);
            EXPECT_TRUE(cue->GetClip()) << cue->name;
        }
        EXPECT_EQ(audio.deathAudio->name, kind.balance.deathCue);
        EXPECT_EQ(enemy.Get<AudioCue>()._audioCue->name, kind.balance.attackCue);
        // A spit for the common and elite kinds that fight from afar, a blow for the rest.
        const bool spits = kind.balance.IsRanged() && kind.balance.family != EnemyFamily::WaveBoss;
        // Exactly one of the two attacks may be present. A wave boss that counts as ranged still
        // gets the blow, because the family is checked as well.
        EXPECT_EQ(enemy.Find<EnemyAttackRanged>() != nullptr, spits);
        EXPECT_EQ(enemy.Find<EnemyAttack>() != nullptr, !spits);
        if (pooled) {
            // The enemy goes back the way it came: a pooled one is released so that the pool can
            // hand it out again, a copied one is destroyed.
            kind.pool.Pool()->Release(*pooled);
        } else {
            Destroy(&enemy);
        }
    }
}

TEST_F(EnemyFightTest, AZombieComingInAtASideTurnsToFaceItsPoint) {
    SceneObject& zombie = Enemies().Kind("zombie").pool.Pool()->Get()->Object();
    // 2 units above the hero and far to the left, so the way to its attack point runs mostly
    // sideways and calls for the side walk.
    zombie.SetPosition({-3.4f, heroY + 2, 0});
    RunFrames(3);
    EXPECT_EQ(zombie.LocalScale().x, 1) << "its point lies to its right";
    EXPECT_TRUE(zombie.FindChild(std::string(figureName))->Get<Animator>().IsInState("ZombieCutout_WalkCycle_Side"));

    // The first zombie is still out, so the pool must hand over a different one. On the right side
    // its point lies to the left, which mirrors the figure with a scale of -1.
    SceneObject& other = Enemies().Kind("zombie").pool.Pool()->Get()->Object();
    other.SetPosition({3.4f, heroY + 2, 0});
    RunFrames(3);
    EXPECT_EQ(other.LocalScale().x, -1);
}

TEST(EnemyBalanceTest, MistakesInTheBalanceFileNameTheFileAndTheField) {
    // The text holds one pooled enemy and one wave boss because their rules differ: pool belongs
    // to the first and coinSpill to the second.
    const std::string good = R"({"factors": {"health": 1, "speed": 1, "attack": 1},
        "heroRange": {"centerOffset": [0, 6], "size": [8, 14]},
        "enemies": {
          "zombie": {"family": "common", "art": "actors/zombie", "clips": "zombie", "scale": 1,
                     "sounds": {"attack": "enemy_claw", "hit": "zombie_hit", "death": "zombie_groan"},
                     "chaseSpeed": 1, "range": 1, "radius": [2, 0.5], "angleStart": 200, "angleEnd": 340,
                     "shouldApproachPlayerDistance": 3, "health": 1, "damage": 1, "coinDropChance": 0.5, "pool": 4},
          "moorKing": {"family": "waveBoss", "art": "actors/moor_king", "clips": "moor_king", "scale": 1,
                       "sounds": {"attack": "boss_slam", "hit": "zombie_hit", "death": "boss_fall"},
                       "chaseSpeed": 1, "range": 5, "radius": [0.5, 0.3], "angleStart": 260, "angleEnd": 280,
                       "shouldApproachPlayerDistance": 0, "health": 9, "damage": 1, "coinDropChance": 1,
                       "coinSpill": [2, 4]}}})";
    // Proves that the base text is accepted, so each error below comes from the change made to it.
    EXPECT_EQ(FightBalance::Parse(good).Of("moorKing").coinSpill.max, 4);

    /// The good file with the first `from` made `to`.
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // The first case moves the attack points too far out: heroRange is 8 wide around 0, so it
    // spans -4 to 4, and a radius of 9 reaches past it where 2 does not.
    for (const Case& c : {
             Case{R"("radius": [2, 0.5])", R"("radius": [9, 0.5])", "enemies.zombie: attack point at"},
             Case{R"("coinDropChance": 0.5)", R"("coinDropChance": 2)",
                  "enemies.zombie.coinDropChance: must be from 0 to 1"},
             Case{R"("pool": 4)", R"("pool": 4, "coinSpill": [1, 2])",
                  "enemies.zombie.coinSpill: only the wave boss spills loot"},
             Case{R"("coinSpill": [2, 4])", R"("coinSpill": [2, 4], "pool": 3)",
                  "enemies.moorKing.pool: a wave boss is made anew"},
             Case{R"("chaseSpeed": 1)", R"("chaseSpeed": 0)", "enemies.zombie.chaseSpeed: must be above 0"},
             Case{R"("speed": 1)", R"("speed": 0)", "factors.speed: must be above 0"},
             Case{R"("family": "common")", R"("family": "boss")",
                  "enemies.zombie.family: 'boss' is not common, elite or waveBoss"},
             Case{R"("art": "actors/zombie")", R"("art": "actors/zombi")", "enemies.zombie.art: no art"},
             Case{R"("clips": "zombie")", R"("clips": "zombi")",
                  "enemies.zombie.clips: no clip 'animations/zombi_walk.json'"},
             Case{R"("attack": "enemy_claw")", R"("attack": "enemy_clow")",
                  "enemies.zombie.sounds.attack: no cue 'enemy_clow'"},
         }) {
        std::string text = good;
        // Only the first match is replaced, and the zombie stands before the boss, so a changed
        // chaseSpeed is reported for the zombie. A piece that does not occur makes replace throw,
        // which fails the test.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            FightBalance::Parse(text);
            ADD_FAILURE() << "accepted " << c.to;
        } catch (const DataError& error) {
            // The message must give the file's path directly followed by the field, so that a
            // mistake can be found from the text alone.
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string("assets/data/enemies.json: ") + c.error));
        }
    }
}

}  // namespace
}  // namespace rm
