/*
 * Fires bullets, shurikens and slashes from a pool at enemies and checks what they hit, for how
 * much, and what ends them. A projectile is taken through a factory, launched either by a skill or
 * by hand, and goes back to its pool when it ends, so the same object is lent again later. Frames
 * last 0.02 s, and at speed 10 a projectile moves 0.2 units in each; the expected frame counts
 * follow from that. Whether the height check runs before or after the movement differs between the
 * kinds and shifts the frame in which they end.
 */
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat/projectiles/projectile_shuriken.h"
#include "combat/projectiles/projectile_shuriken_factory.h"
#include "combat/projectiles/projectile_slash.h"
#include "combat/projectiles/projectile_slash_factory.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "projectile_fixture.h"

namespace rm {
namespace {

// A lifetime of 1 s at speed 10 gives a reach of 10 units, so in the tests that launch it a hit or
// the top of the screen ends the bullet first.
const Template bulletTemplate("bullet", [](Builder root) {
    root.Add<SphereCollider>().radius = 0.1f;
    ProjectileDefault& bullet = root.Add<ProjectileDefault>();
    bullet.lifetime = 1;
    bullet.speed = 10;
});
const Template shurikenTemplate("shuriken", [](Builder root) {
    root.Add<SphereCollider>().radius = 0.1f;
    ProjectileShuriken& shuriken = root.Add<ProjectileShuriken>();
    // The shuriken is moved through this body by the physics.
    shuriken.rb = &root.Add<Body>();
    shuriken.lifetime = 0.1f;
    shuriken.speed = 10;
});
// Has no collider: it looks for targets itself within a radius around its position. The mask must
// name the layer that Enemy() puts its dummies on, or nothing would be found.
const Template slashTemplate("slash", [](Builder root) {
    ProjectileSlash& slash = root.Add<ProjectileSlash>();
    // Far longer than the test runs, so the lifetime never ends the slash there.
    slash.lifetime = 100;
    slash.detectionLayerMask = LayerMask::Of({ProjectileTest::enemyLayer});
    slash.detectionCenterOffset = Vec3(0);
    slash.damageInterval = 0.1f;
});

TEST_F(ProjectileTest, ABulletPiercesAndLosesATenthOfItsDamageAtEachHit) {
    // Three enemies in a column 1 unit apart; a bullet with 2 pierces hits all three with 100, 90 and 81 and ends on
    // the third, so the fourth is never hit.
    ProjectileDefaultFactory& factory = Factory<ProjectileDefaultFactory>(bulletTemplate);
    factory.pierceEnemiesAmount = 2;
    std::vector<Ref<TrainingDummy>> column;
    // The enemies stand at y = 1, 2, 3 and 4. The frames below would carry the bullet to y = 6, so
    // the fourth one's empty list means that the bullet ended, not that it fell short.
    for (int i = 0; i < 4; ++i) column.emplace_back(&Enemy("zombie" + std::to_string(i), {0, 1.0f + i, 0}));
    const Ref<Projectile> bullet = Fire(&factory, Vec3(0));
    RunFrames(30, frame);  // 6 units at 10 a second.

    EXPECT_EQ(column[0]->hitsTaken, std::vector<float>{100});
    EXPECT_EQ(column[1]->hitsTaken, std::vector<float>{90});
    EXPECT_FLOAT_EQ(column[2]->hitsTaken.at(0), 81);
    EXPECT_TRUE(column[3]->hitsTaken.empty());
    EXPECT_EQ(column[2]->lastHitDirection, Vec3(0, 1, 0));
    EXPECT_FALSE(bullet->Object().IsActiveSelf()) << "back in its pool";
    EXPECT_EQ(skill.values.damage, 100) << "the skill keeps its own damage";
}

TEST_F(ProjectileTest, ABulletWithoutPiercesEndsAtItsFirstHitAndKeepsTheDamageItWasFiredWith) {
    // The pierce amount is left at its default, under which the first hit is the last.
    ProjectileDefaultFactory& factory = Factory<ProjectileDefaultFactory>(bulletTemplate);
    TrainingDummy& first = Enemy("first", {0, 1, 0});
    TrainingDummy& second = Enemy("second", {0, 2, 0});
    Fire(&factory, Vec3(0));
    skill.values.damage = 7;  // After the launch: the bullet does not see it.
    RunFrames(30, frame);
    EXPECT_EQ(first.hitsTaken, std::vector<float>{100});
    EXPECT_TRUE(second.hitsTaken.empty());
}

TEST_F(ProjectileTest, ABulletEndsByItsLifetimeOrNearTheTopOfTheScreen) {
    ProjectileDefaultFactory& factory = Factory<ProjectileDefaultFactory>(bulletTemplate);
    const Ref<Projectile> idle = factory.CreateProjectile();  // Taken, never launched: the lifetime runs all the same.
    // 49 x 0.02 = 0.98 s, just short of the lifetime of 1 s; two more frames make 1.02 s.
    RunFrames(49, frame);
    EXPECT_TRUE(idle->Object().IsActiveSelf());
    RunFrames(2, frame);
    EXPECT_FALSE(idle->Object().IsActiveSelf());

    FloatVariable top{"top", 3};
    // The very object whose lifetime has just run out, so the lifetime has to start again when it
    // is taken, or the bullet would end before it reached the top.
    const Ref<ProjectileDefault> bullet = factory.CreateProjectile().As<ProjectileDefault>();
    EXPECT_EQ(bullet, idle) << "the pool lends the one returned last";
    bullet->topScreenHeightWorldUnit = &top;
    bullet->Launch(Vec3(0), Vec3(0, 1, 0), nullptr);
    // It moves 0.2 a frame and ends once above 3 - 0.9 = 2.1: after frame 11 it stands at 2.2.
    RunFrames(11, frame);
    EXPECT_TRUE(bullet->IsShot());
    // The height is checked before the move: frame 12 finds the bullet at 2.2 and ends it there,
    // so it does not go on to 2.4.
    RunFrames(1, frame);
    EXPECT_FALSE(bullet->IsShot());
    EXPECT_NEAR(bullet->Object().Position().y, 2.2f, 1e-4f);
}

TEST_F(ProjectileTest, EndingTwiceIsHarmlessAndAReturnOfAFreeProjectileIsReported) {
    ProjectileDefaultFactory& factory = Factory<ProjectileDefaultFactory>(bulletTemplate);
    const Ref<Projectile> bullet = factory.CreateProjectile();
    EXPECT_EQ(bullet->FromPoolChannel().Get(), &channel);
    bullet->Dispose();
    // The first call returned the bullet and cleared its channel. Without a channel the second has
    // nowhere to return it to, so the pool still counts one free projectile.
    bullet->Dispose();
    EXPECT_FALSE(bullet->FromPoolChannel());
    EXPECT_EQ(pool->CountInactive(), 1);

    // The pool's own check, which a projectile's end never trips.
    EXPECT_THROW(pool->Return(*bullet), std::logic_error);
    // Putting the channel back on a free bullet makes Dispose return it a second time. Here the
    // pool's complaint is logged and does not reach the caller, unlike the direct call above.
    bullet->SetProjectilePoolChannel(&channel);
    bullet->Dispose();
    ExpectError("channel bullets, pool bullet_pool: Trying to release an object that has already been released");
}

TEST_F(ProjectileTest, AFullPoolDestroysWhatIsReturnedBeyondItsSize) {
    // The size limits how many free projectiles are kept, not how many are lent: three can be out
    // at once from a pool of 2.
    ProjectileDefaultFactory& factory = Factory<ProjectileDefaultFactory>(bulletTemplate, 2);
    const std::vector<Ref<Projectile>> taken = {factory.CreateProjectile(), factory.CreateProjectile(),
                                                factory.CreateProjectile()};
    for (const Ref<Projectile>& projectile : taken) projectile->Dispose();
    // A frame of no length completes the destruction without moving time on.
    RunFrames(1, 0);
    EXPECT_EQ(pool->CountInactive(), 2);
    EXPECT_FALSE(taken[2]) << "the third was destroyed";
}

TEST_F(ProjectileTest, ALaunchNeedsAFactory) {
    EXPECT_THROW(
        {
            try {
                Fire(nullptr, Vec3(0));
            } catch (const std::logic_error& error) {
                // The inner catch checks the message and throws on, so that the outer check still
                // sees the exception's type.
                EXPECT_STREQ(error.what(),
                             "The projectileFactory object is null. Please ensure that it is properly injected before "
                             "using.");
                throw;
            }
        },
        std::logic_error);
}

TEST_F(ProjectileTest, AShurikenHitsEverythingOnItsWayAndEndsOnlyPastTheTop) {
    ProjectileShurikenFactory& factory = Factory<ProjectileShurikenFactory>(shurikenTemplate);
    FloatVariable top{"top", 3.1f};
    TrainingDummy& first = Enemy("first", {0, 1, 0});
    TrainingDummy& second = Enemy("second", {0, 2, 0});
    const Ref<ProjectileShuriken> shuriken = factory.CreateProjectile().As<ProjectileShuriken>();
    shuriken->topScreenHeightWorldUnit = &top;
    // Launched by hand so that the top can be set first; the skill's 100 damage therefore has to
    // be copied over here.
    shuriken->SetValuesFrom(skill);
    shuriken->Launch(Vec3(0), Vec3(0, 1, 0), nullptr);

    // 14 x 0.2 = 2.8 units, past both enemies. Each takes the full 100: a shuriken loses nothing
    // from one hit to the next.
    RunFrames(14, frame);  // Past its 0.1 s lifetime, which a shuriken does not have.
    EXPECT_TRUE(shuriken->IsShot());
    EXPECT_EQ(first.hitsTaken, std::vector<float>{100});
    EXPECT_EQ(second.hitsTaken, std::vector<float>{100});
    EXPECT_EQ(second.lastHitDirection, Vec3(0, 1, 0));
    // The physics moves it before its update looks: 3.0 in frame 15, below the top, and 3.2 in frame 16, past it. No
    // margin, unlike the bullet's.
    RunFrames(1, frame);
    EXPECT_TRUE(shuriken->IsShot());
    RunFrames(1, frame);
    EXPECT_FALSE(shuriken->IsShot());
}

TEST_F(ProjectileTest, ASlashStrikesAgainAtOnceWhileItsLastTargetIsDead) {
    ProjectileSlashFactory& factory = Factory<ProjectileSlashFactory>(slashTemplate);
    // Wide enough to cover both enemies, at 0.2 and 0.4 from the slash, in every strike.
    factory.detectionRadius = 1;
    TrainingDummy& tough = Enemy("tough", {0, 0.2f, 0});
    TrainingDummy& frail = Enemy("frail", {0, 0.4f, 0}, 100);  // Killed by the first strike.
    const Ref<Projectile> slash = Fire(&factory, Vec3(0));     // Speed 0: it stays over both.
    EXPECT_TRUE(slash->IsShot());

    RunFrames(1, frame);
    EXPECT_EQ(tough.hitsTaken.size(), 1u);
    EXPECT_EQ(frail.GetState(), KillableObject::State::DEAD);
    // 0.02 s after the first strike, well inside the interval of 0.1 s.
    RunFrames(1, frame);
    EXPECT_EQ(tough.hitsTaken.size(), 2u) << "the last target struck was dead: no wait";
    Time::SetScale(0);
    RunFrames(3, frame);
    Time::SetScale(1);
    EXPECT_EQ(tough.hitsTaken.size(), 2u) << "a frozen game freezes the slash too";

    // Once the last target struck lives, strikes come every 0.1 s.
    frail.Initialize(KillableObject::State::ALIVE);
    // With this much health the coming strikes of 100 cannot kill it again, so the last target
    // stays alive and the interval applies.
    frail.healthComponent->Initialize(1e6f, 1e6f);
    // Strikes at once, since no wait was left over from the strike before.
    RunFrames(1, frame);
    EXPECT_EQ(tough.hitsTaken.size(), 3u);
    // 0.08 s after that strike, still inside the interval; the two frames that follow make it 0.12
    // s.
    RunFrames(4, frame);
    EXPECT_EQ(tough.hitsTaken.size(), 3u);
    RunFrames(2, frame);
    EXPECT_EQ(tough.hitsTaken.size(), 4u);
}

TEST_F(ProjectileTest, ASlashLaunchedAboveTheTopEndsWithoutStriking) {
    ProjectileSlashFactory& factory = Factory<ProjectileSlashFactory>(slashTemplate);
    FloatVariable top{"top", 3};
    // Placed exactly where the slash starts, so its empty list means that the height check comes
    // before the first strike.
    TrainingDummy& enemy = Enemy("enemy", {0, 4, 0});
    const Ref<ProjectileSlash> slash = factory.CreateProjectile().As<ProjectileSlash>();
    slash->topScreenHeightWorldUnit = &top;
    slash->Launch(Vec3(0, 4, 0), Vec3(0, 1, 0), nullptr);
    RunFrames(1, frame);
    EXPECT_FALSE(slash->IsShot());
    EXPECT_TRUE(enemy.hitsTaken.empty());
}

}  // namespace
}  // namespace rm
