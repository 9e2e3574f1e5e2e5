#include "combat/enemies/boss_ai.h"
#include "combat/enemies/zombie_ai.h"
#include "combat_fixture.h"

namespace rm {
namespace {

using State = EnemyMovement::State;

constexpr double frame = 0.1;

// Shared values are assets, which outlive every scene object that reads them.
FloatVariable heroY{"player_position_y", -5};
FloatVariable speedModifier{"enemy_speed", 1};

class EnemyMovementTest : public CombatTest {
protected:
    EnemyMovementTest() { speedModifier.SetValue(1); }

    /// A zombie at `position` with a wide arc of radius (2, 1) around 3 units above the hero at y = -5.
    ZombieAI& Zombie(Vec3 position, float range = 0, float approachDistance = 4) {
        SceneObject& object = SceneObject::Create("zombie");
        object.SetPosition(position);
        SceneObject& visual = SceneObject::Create("visual", &object);
        ZombieAI& zombie = object.Add<ZombieAI>();
        zombie.visualTransform = &visual;
        zombie.playerPositionY = &heroY;
        zombie.enemyMoveSpeedModifier = &speedModifier;
        zombie.config = {.chaseSpeed = 2,
                         .range = range,
                         .radius = {2, 1},
                         .angleStart = 0,
                         .angleEnd = 180,
                         .shouldApproachPlayerDistance = approachDistance};
        return zombie;
    }
};

TEST_F(EnemyMovementTest, AnEnemyFromTheMiddleTakesTheMiddleOfTheArcAndDoesNotTurn) {
    ZombieAI& zombie = Zombie({0, 5, 0});
    RunFrames(1, frame);
    EXPECT_EQ(zombie.SpawnPositionNormalized(), 0.5f);
    // Angle 90: (2 cos 90, -5 + 0 + 1 sin 90) = (0, -4).
    EXPECT_NEAR(zombie.AttackingPoint().x, 0, 1e-5f);
    EXPECT_NEAR(zombie.AttackingPoint().y, -4, 1e-5f);
    EXPECT_EQ(zombie.GetState(), State::WalkingDown);

    // Down at 0.2 a frame from 5 to -1, the height where it may approach (-5 + 4), then on to its point.
    RunFrames(29, frame);
    EXPECT_EQ(zombie.GetState(), State::WalkingDown);
    RunFrames(2, frame);  // The thirtieth step lands on -1 but for rounding.
    EXPECT_EQ(zombie.GetState(), State::ApproachingPlayer);
    EXPECT_EQ(zombie.visualTransform->LocalScale().x, 1);
    RunFrames(16, frame);
    EXPECT_EQ(zombie.GetState(), State::Attacking);
    EXPECT_TRUE(zombie.IsAttacking());
}

TEST_F(EnemyMovementTest, AMeleeEnemyAlreadyNearTurnsToItsSideAndApproachesInTheSecondFrame) {
    // At the left edge: n = 0 takes angleEnd, 180 degrees, so its point is (-2, -5), to its right.
    ZombieAI& zombie = Zombie({-3.5f, -2, 0});
    RunFrames(1, frame);
    EXPECT_NEAR(zombie.AttackingPoint().x, -2, 1e-5f);
    RunFrames(1, frame);
    EXPECT_EQ(zombie.GetState(), State::ApproachingPlayer);
    EXPECT_EQ(zombie.visualTransform->LocalScale().x, 1) << "faces right, towards its point";
}

TEST_F(EnemyMovementTest, ARangedEnemyGoesForItsPointAfterOneStepDown) {
    ZombieAI& zombie = Zombie({3.5f, 5, 0}, 6);
    RunFrames(2, frame);
    EXPECT_EQ(zombie.GetState(), State::ApproachingPlayer);
    const Vec3 before = zombie.Object().Position();
    RunFrames(1, frame);
    const Vec3 step = zombie.Object().Position() - before;
    EXPECT_LT(step.x, 0) << "diagonally, towards its point at (2, 1)";
    EXPECT_LT(step.y, 0);
    RunFrames(40, frame);
    EXPECT_EQ(zombie.GetState(), State::Attacking);
    EXPECT_EQ(zombie.visualTransform->LocalScale().x, -1) << "from the right quarter it faces left";
}

TEST_F(EnemyMovementTest, WithoutSpeedEnemiesStandButOneAtItsPointStillAttacks) {
    speedModifier.SetValue(0);
    // Already at its point: angle 90 gives (0, -4), and it may approach from any height below -1.
    ZombieAI& still = Zombie({0, -4, 0});
    ZombieAI& far = Zombie({0, 5, 0});
    RunFrames(10, frame);
    EXPECT_EQ(still.GetState(), State::Attacking);
    EXPECT_EQ(far.Object().Position(), Vec3(0, 5, 0));
}

TEST_F(EnemyMovementTest, AFastEnemyOnSlowFramesStopsOnItsPointInsteadOfSteppingOverIt) {
    // 40 units a second on quarter-second frames: each step is ten units, far longer than the way left.
    ZombieAI& zombie = Zombie({1.5f, -2, 0});
    zombie.config.chaseSpeed = 40;
    RunFrames(4, 0.25);
    EXPECT_EQ(zombie.GetState(), State::Attacking);
    EXPECT_NEAR(glm::length(zombie.Object().Position() - zombie.AttackingPoint()), 0, 1e-4f);
}

TEST_F(EnemyMovementTest, ADeadBossStopsWhereItIs) {
    SceneObject& object = SceneObject::Create("boss");
    object.SetPosition({0, 5, 0});
    BossAI& boss = object.Add<BossAI>();
    boss.playerPositionY = &heroY;
    boss.config.chaseSpeed = 2;
    TrainingDummy& body = AddDummy("boss_body", 100);
    boss.killable = &body;
    RunFrames(3, frame);
    const Vec3 moving = object.Position();
    EXPECT_LT(moving.y, 5);
    body.SetDead();
    RunFrames(3, frame);
    EXPECT_EQ(object.Position(), moving);
}

}  // namespace
}  // namespace rm
