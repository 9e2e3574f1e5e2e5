#include "combat/player/player.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/player/player_shield.h"
#include "combat/player/player_trigger_collision.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

using State = KillableObject::State;

// Assets outlive the scene objects that read them.
StatTypeSO healthKind{"health"}, defenseKind{"defense"}, dodgeKind{"dodge"}, lifeStealKind{"life_steal"};

class PlayerTest : public CombatTest {
protected:
    PlayerTest() {
        stats.AddStat(&healthKind, 100.5f);
        stats.AddStat(&defenseKind, 0);
        stats.AddStat(&dodgeKind, 0);
        stats.AddStat(&lifeStealKind, 0);
        SceneObject& object = SceneObject::Create("hero");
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
        damagedListener.event = &damaged;
        damagedListener.response.Add(this, [this] { ++damagedCount; });
        damagedListener.RegisterToEvent();
    }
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
    health.Initialize(120);
    EXPECT_EQ(Health().Max(), 120);
    EXPECT_EQ(Health().Current(), 70);
    Health().SetCurrent(10);
    health.Initialize(100);
    EXPECT_EQ(Health().Max(), 100);
    EXPECT_EQ(Health().Current(), 1) << "lowering the maximum never kills";
}

TEST_F(PlayerTest, EveryEnemyKilledHealsByTheLifeSteal) {
    StatOf(lifeStealKind).Initialize(0.05f);
    Health().Initialize(100, 50);
    EnemyKillable::OnEnemyKilled.Raise(&zombie.Object().Add<TrainingDummy>());
    EXPECT_EQ(Health().Current(), 55);
    Health().Initialize(10, 5);
    EnemyKillable::OnEnemyKilled.Raise(nullptr);
    EXPECT_EQ(Health().Current(), 6) << "0.5 rounds to 0, then the floor of 1";
}

TEST_F(PlayerTest, InvincibilityShieldAndDodgeKeepHitsOff) {
    zombie.values.damage = 30;
    hero->SetInvincible();
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 100.5f);
    EXPECT_FALSE(hero->DamageResponsible()) << "not even remembered";
    zombie.values.ignoreInvincibility = true;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 70.5f);
    EXPECT_EQ(damagedCount, 1);

    hero->SetAlive();
    hero->playerShield->pickupShield = true;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 70.5f);
    EXPECT_EQ(damagedCount, 1);
    EXPECT_TRUE(hero->playerShield->IsProtected()) << "the shield stays up";
    zombie.values.ignoreShield = true;
    StatOf(defenseKind).Initialize(10);  // Read at every hit: 30 - 10.
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Health().Current(), 50.5f);

    StatOf(dodgeKind).Initialize(1);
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

    zombie.values.damage = 500;
    hero->Damage(Vec3(0), Vec3(0), zombie, strategy);
    EXPECT_EQ(Player::GetState(), State::DEAD);
    EXPECT_EQ(Health().Current(), 0);
    EXPECT_EQ(damagedCount, 1);
    EXPECT_EQ(zombie.heard, (std::vector<std::string>{"damage hero", "killed hero"}));
    EXPECT_FALSE(hero->Object().Get<BoxCollider>().IsEnabled());
    EXPECT_EQ(Player::GetResponsibleForKilling().Get(), &zombie);

    RunFor(0.4);
    EXPECT_EQ(margins, 0);
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(0.2);
    EXPECT_EQ(margins, 1);
    EXPECT_EQ(Time::Scale(), 0);

    Time::SetScale(1);
    hero->SetAlive();
    EXPECT_TRUE(hero->Object().Get<BoxCollider>().IsEnabled());
}

TEST_F(PlayerTest, TheBodyHurtsWhatItRunsIntoAndPushesItUp) {
    SceneObject& body = SceneObject::Create("body");
    body.SetPosition({0, 0, 5});
    body.Add<BoxCollider>();
    PlayerTriggerCollision& contact = body.Add<PlayerTriggerCollision>();
    contact.values.damage = 7;
    TrainingDummy& left = AddDummy("left", 100, {-0.5f, 0.5f, 5});
    left.Object().Add<BoxCollider>();
    TrainingDummy& same = AddDummy("same", 100, {0, 0, 5});
    same.Object().Add<BoxCollider>();
    RunFrames(1, 0.02);
    EXPECT_EQ(left.hitsTaken, std::vector<float>{7});
    EXPECT_EQ(same.lastHitDirection, Vec3(0));
    // The enemy stands up and to the left of the body: the hit goes (-0.71, 0.71), away from the body and up.
    EXPECT_LT(left.lastHitDirection.x, 0);
    EXPECT_GT(left.lastHitDirection.y, 0);
}

}  // namespace
}  // namespace rm
