/*
 * Takes a hero through hits, death and revival, and checks what he does to enemies in return. A
 * hit passes invincibility, shield and dodge before defense reduces it and health falls; a killing
 * one starts a margin after which game time stops, and a revival has to start it again. The hero's
 * state, the one responsible for his death, the time scale and the battle speed-up are static, so
 * a test that changes them can affect the next one. Tests drive time by frames, and it matters
 * whether a wait counts real or scaled time.
 */
#include "combat/player/player.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/player/character.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_revive.h"
#include "combat/player/player_shield.h"
#include "combat/player/player_trigger_collision.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "profile/player_information.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"
#include "runui/hud/combat_text.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

using State = KillableObject::State;

// Assets outlive the scene objects that read them.
StatTypeSO healthKind{"health"}, defenseKind{"defense"}, dodgeKind{"dodge"}, lifeStealKind{"life_steal"},
    attackKind{"attack"};

// A hero with health, shield and collider but neither figure nor revival, which the tests that
// need them add. Defense, dodge and life steal start at 0, so a hit takes exactly its damage until
// a test raises one of them.
class PlayerTest : public CombatTest {
protected:
    PlayerTest() {
        // The half shows where rounding happens: the maximum becomes 100 while the current health
        // stays 100.5.
        stats.AddStat(&healthKind, 100.5f);
        stats.AddStat(&defenseKind, 0);
        stats.AddStat(&dodgeKind, 0);
        stats.AddStat(&lifeStealKind, 0);
        stats.AddStat(&attackKind, 40);
        SceneObject& object = SceneObject::Create("hero");
        // Inactive until all fields are set, because activation runs the components' creation
        // hooks.
        object.SetActive(false);
        HealthComponent& health = object.Add<HealthComponent>();
        hero = &object.Add<Player>();
        hero->healthComponent = &health;
        hero->playerShield = &object.Add<PlayerShield>();
        hero->playerStatContainer = &stats;
        hero->healthType = &healthKind;
        hero->defenseType = &defenseKind;
        hero->dodgeType = &dodgeKind;
        hero->lifeStealStatType = &lifeStealKind;
        hero->OnDamaged = &damaged;
        hero->OnKilledAnimationMarginTimeOver = &marginOver;
        hero->killedAnimationMarginTimeOverSeconds = 0.5f;
        object.Add<BoxCollider>();
        object.SetActive(true);
        RunFrames(1);
        // Registered after the first frame, so damagedCount holds only what the test itself
        // causes.
        damagedListener.event = &damaged;
        damagedListener.response.Add(this, [this] { ++damagedCount; });
        damagedListener.RegisterToEvent();
    }
    // The time scale is static and a death sets it to 0; left there, the next test would begin
    // frozen.
    ~PlayerTest() override { Time::SetScale(1); }

    Stat& StatOf(StatTypeSO& kind) { return stats.GetStatByType(&kind); }
    HealthComponent& Health() const { return *hero->healthComponent; }

    StatContainerSO stats{"hero_stats"};
    GameEvent damaged{"hero_damaged"};
    GameEvent marginOver{"hero_margin_over"};
    EventListener damagedListener;
    int damagedCount = 0;
    Ref<Player> hero;
    RecordingSource& zombie = AddSource("zombie");
};

TEST_F(PlayerTest, HealthFollowsTheHealthStat) {
    EXPECT_EQ(Health().Max(), 100) << "rounded";
    EXPECT_EQ(Health().Current(), 100.5f) << "as it is";
    Stat& health = StatOf(healthKind);
    health.Initialize(100);
    Health().Initialize(100, 50);
    // Raising the maximum by 20 gives the same 20 to the current health: 50 becomes 70.
    health.Initialize(120);
    EXPECT_EQ(Health().Max(), 120);
    EXPECT_EQ(Health().Current(), 70);
    Health().SetCurrent(10);
    // Lowering it takes 20 away again, which would turn 10 into -10, so the current health stops
    // at 1.
    health.Initialize(100);
    EXPECT_EQ(Health().Max(), 100);
    EXPECT_EQ(Health().Current(), 1) << "lowering the maximum never kills";
}

TEST_F(PlayerTest, EveryEnemyKilledHealsByTheLifeSteal) {
    StatOf(lifeStealKind).Initialize(0.05f);
    Health().Initialize(100, 50);
    // 5 % of the maximum of 100, added to 50.
    EnemyKillable::OnEnemyKilled.Raise(&zombie.Object().Add<TrainingDummy>());
    EXPECT_EQ(Health().Current(), 55);
    // The share is taken from the health component's maximum, now 10, not from the stat, which is
    // still 100.5.
    Health().Initialize(10, 5);
    // The heal does not depend on which enemy died, so a null one counts as well.
    EnemyKillable::OnEnemyKilled.Raise(nullptr);
    EXPECT_EQ(Health().Current(), 6) << "0.5 rounds to 0, then the floor of 1";
}

TEST_F(PlayerTest, EveryHitThatReachesHimShowsItsNumberOverHimAndAShieldedOneNone) {
    Localization::Load();
    const Template text("text", [](Builder root) { root.Add<CombatText>().textMesh = &root.Add<WorldText>(); });
    ObjectPoolCombatTextChannel texts{"texts"};
    auto& pool = SceneObject::Create("texts").Add<ObjectPoolCombatText>();
    pool.itemTemplate = &text;
    pool.channel = &texts;
    texts.SetPool(&pool);
    hero->combatTextPoolChannel = &texts;
    // Takes the pool's last child, so it has to be called again after each hit to see the newest
    // text.
    const auto shown = [&]() -> CombatText& {
        return pool.Object().Child(pool.Object().ChildCount() - 1).Get<CombatText>();
    };

    zombie.values.damage = 12;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(shown().textMesh->Content(), "-12");
    constexpr Color red{1, 0, 0, 1};
    EXPECT_EQ(shown().textMesh->color, red);
    // The number appears at an offset from the hero taken from ranges in Player, so the test
    // checks bounds instead of an exact place.
    const Vec3 above = shown().Object().Position() - hero->Object().Position();
    EXPECT_GE(above.x, Player::hitTextX.min);
    EXPECT_LE(above.y, Player::hitTextY.max);

    // A chance of 1 makes the dodge certain.
    StatOf(dodgeKind).Initialize(1);
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(shown().textMesh->Content(), "Dodge!");
    EXPECT_EQ(shown().textMesh->color, CombatText::DODGE_COLOR);

    // The dodge chance is still 1, so the missing "Dodge!" also shows that the shield is asked
    // before the dodge.
    hero->playerShield->pickupShield = true;
    // No frame has run since the earlier hits, so their texts are still lent out and another text
    // would have to be a new object, raising the count.
    const int count = pool.CountAll();
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(pool.CountAll(), count) << "An absorbed hit shows nothing";
    // The pool goes while the local template and channel it points to still exist.
    Destroy(&pool.Object());
    RunFrames();
}

TEST_F(PlayerTest, InvincibilityShieldAndDodgeKeepHitsOff) {
    zombie.values.damage = 30;
    hero->SetInvincible();
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 100.5f);
    EXPECT_FALSE(hero->DamageResponsible()) << "not even remembered";
    // The flag belongs to the hit, not to the hero: he stays invincible and still loses 30, from
    // 100.5 to 70.5.
    zombie.values.ignoreInvincibility = true;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 70.5f);
    EXPECT_EQ(damagedCount, 1);

    // Ends the invincibility, so that the shield is what stops the next hit.
    hero->SetAlive();
    hero->playerShield->pickupShield = true;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 70.5f);
    EXPECT_EQ(damagedCount, 1);
    EXPECT_TRUE(hero->playerShield->IsProtected()) << "the shield stays up";
    zombie.values.ignoreShield = true;
    StatOf(defenseKind).Initialize(10);  // Read at every hit: 30 - 10.
    // The shield is still up but ignored: 70.5 - 20 = 50.5.
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 50.5f);

    StatOf(dodgeKind).Initialize(1);
    // Empties the record of the earlier hits. The two ignore flags are still set, so neither of
    // them lets a hit through a dodge.
    zombie.heard.clear();
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 50.5f);
    EXPECT_TRUE(zombie.heard.empty()) << "a dodge reaches no source callback";
}

TEST_F(PlayerTest, AKillingHitFreezesTheGameOnceTheMarginHasPassed) {
    int margins = 0;
    EventListener listener;
    listener.event = &marginOver;
    listener.response.Add(this, [&] { ++margins; });
    listener.RegisterToEvent();

    // More than he has: health stops at 0 instead of going negative.
    zombie.values.damage = 500;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Player::GetState(), State::DEAD);
    EXPECT_EQ(Health().Current(), 0);
    EXPECT_EQ(damagedCount, 1);
    // The source hears of the damage before it hears of the kill.
    EXPECT_EQ(zombie.heard, (std::vector<std::string>{"damage hero", "killed hero"}));
    EXPECT_FALSE(hero->Object().Get<BoxCollider>().IsEnabled());
    EXPECT_EQ(Player::GetResponsibleForKilling().Get(), &zombie);
    EXPECT_EQ(RunSessionManager::Context, "Player Died") << "the run's last step, for its report";

    // 0.4 s is short of the 0.5 s margin, so the game still runs. The next 0.2 s pass it, and the
    // event and the freeze come together.
    RunFor(0.4);
    EXPECT_EQ(margins, 0);
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(0.2);
    EXPECT_EQ(margins, 1);
    EXPECT_EQ(Time::Scale(), 0);

    // The scale is restored by hand here; SetAlive is checked for giving back the collider that
    // death switched off.
    Time::SetScale(1);
    hero->SetAlive();
    EXPECT_TRUE(hero->Object().Get<BoxCollider>().IsEnabled());
}

TEST_F(PlayerTest, TheBodyHurtsWhatItRunsIntoAndPushesItUp) {
    SceneObject& body = SceneObject::Create("body");
    // The body and both enemies stand at depth 5, apart from the hero, whose own collider is
    // elsewhere in the scene.
    body.SetPosition({0, 0, 5});
    body.Add<BoxCollider>();
    PlayerTriggerCollision& contact = body.Add<PlayerTriggerCollision>();
    contact.values.damage = 7;
    TrainingDummy& left = AddDummy("left", 100, {-0.5f, 0.5f, 5});
    left.Object().Add<BoxCollider>();
    // At exactly the body's position there is no direction to push in. The hit still lands and
    // carries a zero vector, where dividing by a length of 0 would give NaN and fail the
    // comparison.
    TrainingDummy& same = AddDummy("same", 100, {0, 0, 5});
    same.Object().Add<BoxCollider>();
    RunFrames(1, 0.02);
    EXPECT_EQ(left.hitsTaken, std::vector<float>{7});
    EXPECT_EQ(same.lastHitDirection, Vec3(0));
    // The enemy stands up and to the left of the body: the hit goes (-0.71, 0.71), away from the body and up.
    EXPECT_LT(left.lastHitDirection.x, 0);
    EXPECT_GT(left.lastHitDirection.y, 0);
}

TEST_F(PlayerTest, EnemiesBlowsFallOnHim) {
    StageSO stage{"stage"};
    stage.stageEnemyBaseDamage = 8;
    CustomVariables::StageSOVariable currentStage{"current_stage"};
    currentStage.SetValue(&stage);
    FloatVariable attackFactor{"enemy_attack", 1};
    auto& attack = SceneObject::Create("zombie").Add<EnemyAttack>();
    attack.currentStageSO = &currentStage;
    attack.enemyAttackModifier = &attackFactor;
    // The blow is given no target and finds the hero itself. Its damage is the stage's base 8
    // times the factor 1, and the attacker is remembered although the hero survives.
    attack.Attack();
    EXPECT_EQ(Health().Current(), 100.5f - 8);
    EXPECT_EQ(Player::GetResponsibleForKilling().Get(), &attack);
}

/// An enemy that writes down the hits it takes.
class StruckEnemy final : public EnemyKillable {
public:
    std::vector<float> hits;

    // Records the damage without taking any health, so the enemy stays as it is and needs no
    // health component.
    void Damage(Vec3, Vec3, IDamageResponsible& source, const IDamageStrategy&) override {
        hits.push_back(source.Damage());
    }
};

TEST_F(PlayerTest, ARevivalByAdWaitsInTheFreezeThenBlastsEveryActiveEnemyAndEndsItsInvincibilityWithHisBlink) {
    Ref<StruckEnemy> standing, asleep;
    // The enemies have to be in the scene of this name, which is where the blast is expected to
    // find them. One is switched off and must be left out.
    LoadScene(
        [&](SceneBuilder& scene) {
            standing = &scene.Root("standing").Add<StruckEnemy>();
            Builder sleeper = scene.Root("asleep");
            asleep = &sleeper.Add<StruckEnemy>();
            sleeper.Object().SetActive(false);
        },
        std::string(PlayerRevive::enemiesScene));
    PlayerRevive& revive = hero->Object().Add<PlayerRevive>();
    revive.player = hero;
    revive.playerStatContainer = &stats;
    revive.attackStatType = &attackKind;
    revive.playerDamageMultiplier = 5;
    // Loadout, character, blink and animation share one object, and the blink acts on the one
    // sprite whose hit time is checked further down.
    SceneObject& figure = SceneObject::Create("figure");
    SpriteRenderer& sprite = figure.Add<SpriteRenderer>();
    Character& character = figure.Add<Character>();
    character.blinkVisuals = &figure.Add<BlinkVisuals>();
    character.blinkVisuals->spriteParts = {&sprite};
    character.headSpriteRenderer = &sprite;
    figure.Add<PlayerLoadout>().character = &character;
    revive.playerAnimation = &figure.Add<PlayerAnimation>();
    GameEvent revived{"revived"};
    revive.OnPlayerRevived = &revived;
    int revivedCount = 0;
    EventListener listener;
    listener.event = &revived;
    listener.response.Add(this, [&] { ++revivedCount; });
    listener.RegisterToEvent();
    // The revival has to restore this scale rather than 1. The value is static, hence the reset at
    // the end of the test.
    PlayerInformation::battleSpeedUpState.multiplier = 2;

    // Sets up the frozen state that follows a death without waiting for the margin.
    hero->SetDead();
    Time::SetScale(0);
    revive.Revive(true);
    EXPECT_EQ(Player::GetState(), State::INVINCIBLE);
    // 24 x 0.02 = 0.48 s. The scale is 0, so a wait counted in game time would never end.
    RunFrames(24, 0.02);  // Not yet half a second of real time in the freeze.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(standing->hits.empty());
    // Two more frames bring it to 0.52 s, past the half second.
    RunFrames(2, 0.02);
    EXPECT_EQ(Time::Scale(), 2) << "the battle's speed-up again";
    EXPECT_EQ(standing->hits, std::vector<float>{200}) << "attack 40 x 5";
    EXPECT_TRUE(asleep->hits.empty());
    EXPECT_EQ(revivedCount, 0) << "only after the blink";

    RunFor(1);  // 2 s of game time at double speed: his eleven blinks, a fifth of a second apart, are not over.
    EXPECT_TRUE(sprite.properties.GetFloat(Material::hitTime).has_value()) << "he blinks";
    EXPECT_EQ(revivedCount, 0);
    EXPECT_EQ(Player::GetState(), State::INVINCIBLE);
    // 0.15 s at double speed adds 0.3 s to the 2 s already played: 2.3 s, past the 2.2 s of the
    // eleven blinks.
    RunFor(0.15);
    EXPECT_EQ(revivedCount, 1);
    EXPECT_EQ(Player::GetState(), State::ALIVE);
    PlayerInformation::battleSpeedUpState.multiplier = 0;
}

TEST_F(PlayerTest, AHeroKilledWhileHisRevivalBlinksStaysDead) {
    PlayerRevive& revive = hero->Object().Add<PlayerRevive>();
    revive.player = hero;
    revive.playerStatContainer = &stats;
    revive.attackStatType = &attackKind;
    GameEvent revived{"revived"};
    revive.OnPlayerRevived = &revived;
    int revivedCount = 0;
    EventListener listener;
    listener.event = &revived;
    listener.response.Add(this, [&] { ++revivedCount; });
    listener.RegisterToEvent();

    hero->SetDead();
    revive.Revive(false);
    RunFor(0.5);
    // Kills him again while the first revival is still waiting for its end.
    hero->SetDead();
    // Longer than the 2.2 s eleven blinks take, so the end of that revival has come due by now. It
    // must neither bring him back to life nor raise the revived event.
    RunFor(3);
    EXPECT_EQ(Player::GetState(), State::DEAD);
    EXPECT_EQ(revivedCount, 0);
}

}  // namespace
}  // namespace rm
