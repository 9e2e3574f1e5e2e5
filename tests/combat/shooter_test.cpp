/*
 * Flies shooter enemies into a fixed player range and checks where they settle, when they begin to
 * fire and that death stops a cast. The fixture first sets up stage, factors, range and hero, the
 * values against which the tests measure each enemy. Spawn then joins health, movement, shooting
 * logic and a counting shot on one object. The tests read the end point and state from the
 * movement and the outcome from the shot, advancing time themselves between the checks.
 */
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/shooter/enemy_shooter_killable.h"
#include "combat/enemies/shooter/enemy_shooter_logic.h"
#include "combat/enemies/shooter/enemy_shooter_movement.h"
#include "combat/player/player_range.h"
#include "combat/skills/skill_damage.h"
#include "enemy_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

using State = EnemyShooterMovement::State;

/// A shot that counts its casts and keeps the damage it was armed with.
class CountingShot final : public SkillDamage {
public:
    int shots = 0;

private:
    void OnCastSkill() override { ++shots; }
};

// The fixture uses these by their bare names, and Spawn hands out their addresses, so they have to
// outlive the enemies that point at them.
struct ShooterValues {
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage"};
    FloatVariable attack{"enemy attack", 2};
    FloatVariable healthFactor{"enemy health", 1};
};

class ShooterTest : public EnemyTest<ShooterValues> {
protected:
    ShooterTest() {
        Random::Seed(3);
        stage.stageEnemyBaseDamage = 5;
        stage.stageEnemyBaseHealth = 10;
        currentStage.SetValue(&stage);
        // The hero at the origin with a range 8 wide and 16 tall above him: its centre at (0, 7).
        SceneObject& hero = SceneObject::Create("hero");
        auto& range = hero.Add<PlayerRange>();
        // Centre height 7 and size 8 by 16 give sides at -4 and 4, a bottom at -1 and a top at 15.
        // The limits tested below follow from these: 3.5 to either side, and heights from 5 to 14.
        range.centerOffset = {0, 7, 0};
        range.size = {8, 16, 4};
        // Has to come after the offset and size, from which the bounds are worked out.
        range.CalculateBounds();
        heroTarget = &AddDummy("hero_body", 100);
        // A static pointer shared by all enemies, so the destructor clears it before another test
        // can meet this hero.
        EnemyAttack::hero = heroTarget.Get();
    }
    ~ShooterTest() override { EnemyAttack::hero = nullptr; }

    struct Shooter {
        EnemyShooterKillable& killable;
        EnemyShooterMovement& movement;
        EnemyShooterLogic& logic;
        CountingShot& shot;
    };

    // The components refer to each other in a ring: the movement needs the killable and the logic,
    // while the killable needs both of them. Its last two pointers can therefore be set only after
    // the others have been added.
    Shooter Spawn(Vec3 at) {
        SceneObject& object = SceneObject::Create("shooter");
        object.SetPosition(at);
        auto& body = object.Add<Body>();
        auto& killable = object.Add<EnemyShooterKillable>();
        killable.healthComponent = &object.Add<HealthComponent>();
        killable.currentStageSO = &currentStage;
        killable.enemyMaxHealthMultiplierVariable = &healthFactor;
        killable.rb = &body;
        auto& shot = object.Add<CountingShot>();
        shot.castTime = 0.2f;
        shot.cooldown = 1;
        shot.damageMultiplier = 0.5f;
        auto& logic = object.Add<EnemyShooterLogic>();
        logic.killable = &killable;
        logic.skill = &shot;
        logic.currentStageSO = &currentStage;
        logic.enemyAttackVariable = &attack;
        auto& movement = object.Add<EnemyShooterMovement>();
        movement.killable = &killable;
        movement.logic = &logic;
        movement.rb = &body;
        movement.speed = 5;
        killable.movement = &movement;
        killable.shooterLogic = &logic;
        return {killable, movement, logic, shot};
    }

    Ref<TrainingDummy> heroTarget;
};

TEST_F(ShooterTest, FliesIntoTheUpperRangeOnItsOwnSideThenHoversAndShootsTheHero) {
    struct Case {
        float spawnX;
        bool left;
    };
    // A spawn at exactly 0 counts as the left side, while 0.1 already belongs to the right, so the
    // first and third cases pin the boundary.
    for (const Case& c : {Case{0, true}, Case{-3, true}, Case{0.1f, false}, Case{3, false}}) {
        SCOPED_TRACE(c.spawnX);
        // Seeding again in each pass gives every case the same random sequence, whatever the
        // earlier enemies drew.
        Random::Seed(11);
        const Shooter shooter = Spawn({c.spawnX, 20, 0});
        RunFrames(2, 0.02);
        const Vec3 end = shooter.movement.EndPoint();
        // Within the range's sides less half a unit, and from 6 above its bottom to 1 below its top.
        if (c.left) {
            EXPECT_GE(end.x, -3.5f);
            EXPECT_LE(end.x, 0);
        } else {
            EXPECT_GE(end.x, 0);
            EXPECT_LE(end.x, 3.5f);
        }
        EXPECT_GE(end.y, 5);
        EXPECT_LE(end.y, 14);
        EXPECT_EQ(shooter.movement.GetState(), State::Entering);
        EXPECT_EQ(shooter.shot.shots, 0) << "no shooting on the way in";

        RunFor(10);
        EXPECT_EQ(shooter.movement.GetState(), State::Attacking);
        // It settles where the curve reached 99 %, a step short of the end.
        EXPECT_NEAR(shooter.killable.Object().Position().x, end.x, 0.25f);
        EXPECT_TRUE(shooter.logic.IsAttacking());
        EXPECT_GT(shooter.shot.shots, 0);
        EXPECT_EQ(shooter.shot.Target().Get(), &heroTarget->Object());
        // Its own share of the attack factor times the stage's enemy damage, never critical.
        EXPECT_FLOAT_EQ(shooter.shot.Damage(), 0.5f * 2 * 5);
        EXPECT_FLOAT_EQ(shooter.shot.CriticalChance(), 0);
        Destroy(shooter.killable.Object());
        RunFrames();
    }
}

TEST_F(ShooterTest, AOneStepArrivalStillSettlesIntoTheHover) {
    const Shooter shooter = Spawn({2, 12, 0});
    shooter.movement.speed = 1000;  // The whole curve in one step.
    RunFrames(1, 0.02);
    RunFrames(1, 0.02);
    EXPECT_FLOAT_EQ(shooter.movement.Progress(), 1);
    EXPECT_EQ(shooter.movement.GetState(), State::Attacking);
}

TEST_F(ShooterTest, AShooterKilledMidCastNeverFires) {
    const Shooter shooter = Spawn({2, 12, 0});
    shooter.movement.speed = 1000;
    // Half a second covers the arrival and the 0.2 s wind-up, but not the 1 s cooldown after it,
    // so exactly one shot has been fired.
    RunFor(0.5);
    ASSERT_EQ(shooter.shot.shots, 1);
    // The frame limit makes a shooter that stops casting fail the assertion below instead of
    // looping forever.
    for (int frame = 0; frame < 200 && !shooter.shot.IsCasting(); ++frame) RunFrames(1);
    ASSERT_TRUE(shooter.shot.IsCasting()) << "winding up its second shot";
    shooter.killable.Initialize(KillableObject::State::DEAD);
    RunFrames(1);
    EXPECT_FALSE(shooter.shot.IsCasting()) << "cancelled the frame after";
    // Far longer than the wind-up and cooldown together, 1.2 s, so a shooter that was still active
    // would have fired again.
    RunFor(5);
    EXPECT_EQ(shooter.shot.shots, 1);
}

}  // namespace
}  // namespace rm
