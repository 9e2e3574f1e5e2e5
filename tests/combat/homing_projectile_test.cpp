#include <cmath>

#include "combat/projectiles/projectile_bomb.h"
#include "combat/projectiles/projectile_bomb_factory.h"
#include "combat/projectiles/projectile_boomerang.h"
#include "combat/projectiles/projectile_boomerang_factory.h"
#include "combat/projectiles/projectile_ricochet.h"
#include "combat/projectiles/projectile_ricochet_factory.h"
#include "combat/projectiles/projectile_tracking.h"
#include "combat/projectiles/projectile_tracking_factory.h"
#include "combat/skills/skill_damage_explosion.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/targeting/target_finder_old.h"
#include "engine/physics/sphere_collider.h"
#include "projectile_fixture.h"

namespace rm {
namespace {

using State = KillableObject::State;

const Template ricochetTemplate("ricochet", [](Builder root) {
    ProjectileRicochet& ricochet = root.Add<ProjectileRicochet>();
    ricochet.speed = 50;  // A unit a frame.
    TargetFinderOLD& finder = root.Add<TargetFinderOLD>();
    finder.halfExtents = {3.5f, 10, 2};
    finder.layers = LayerMask::Of({ProjectileTest::enemyLayer});
    ricochet.targetFinder = &finder;
});
const Template trackingTemplate("tracking", [](Builder root) { root.Add<ProjectileTracking>().speed = 50; });
const Template boomerangTemplate("boomerang", [](Builder root) {
    root.Add<SphereCollider>().radius = 0.2f;
    ProjectileBoomerang& boomerang = root.Add<ProjectileBoomerang>();
    boomerang.speed = 0.5f;  // Curve progress a second: out in 2 s.
    boomerang.height = 1;
    boomerang.returnSpeed = 20;
});
const Template explosionTemplate("explosion", [](Builder root) { root.Add<SkillDamageExplosion>(); });
const Template bombTemplate("bomb", [](Builder root) { root.Add<ProjectileBomb>(); });

using HomingProjectileTest = ProjectileTest;

/// Where the bombs' explosions come from.
struct ExplosionPool {
    ExplosionPool() {
        SceneObject& explosions = SceneObject::Create("explosions");
        explosions.SetActive(false);
        pool = &explosions.Add<SkillPool>();
        pool->itemTemplate = &explosionTemplate;
        pool->channel = &channel;
        explosions.SetActive(true);
    }

    ObjectPoolSkillChannel channel{"explosions"};
    Ref<SkillPool> pool;
};

TEST_F(HomingProjectileTest, ARicochetBouncesToTheNearestOtherEnemyLosingATenthEachTime) {
    // From A the nearest others are B and C, equally far: the earlier found, B. From B the nearest other is A again.
    ProjectileRicochetFactory& factory = Factory<ProjectileRicochetFactory>(ricochetTemplate);
    factory.ricochetAmount = 2;
    TrainingDummy& a = Enemy("a", {0, 2, 0});
    TrainingDummy& b = Enemy("b", {1, 3, 0});
    TrainingDummy& c = Enemy("c", {-1, 3, 0});
    const Ref<Projectile> ricochet = Fire(&factory, Vec3(0), Vec3(0, 1, 0), &a.Object());
    RunFrames(20, frame);

    EXPECT_EQ(a.hitsTaken.size(), 2u);
    EXPECT_EQ(a.hitsTaken.at(0), 100);
    EXPECT_EQ(b.hitsTaken, std::vector<float>{90});
    EXPECT_FLOAT_EQ(a.hitsTaken.at(1), 81);
    EXPECT_TRUE(c.hitsTaken.empty());
    EXPECT_FALSE(ricochet->IsShot());
}

TEST_F(HomingProjectileTest, ARicochetEndsWithNowhereToBounceOrWhenItsTargetIsLost) {
    ProjectileRicochetFactory& factory = Factory<ProjectileRicochetFactory>(ricochetTemplate);
    factory.ricochetAmount = 3;
    TrainingDummy& alone = Enemy("alone", {0, 2, 0});
    const Ref<Projectile> first = Fire(&factory, Vec3(0), Vec3(0, 1, 0), &alone.Object());
    RunFrames(5, frame);
    EXPECT_EQ(alone.hitsTaken.size(), 1u) << "one hit, then nowhere to go";
    EXPECT_FALSE(first->IsShot());

    TrainingDummy& far = Enemy("far", {0, 9, 0});
    const Ref<Projectile> second = Fire(&factory, Vec3(0), Vec3(0, 1, 0), &far.Object());
    RunFrames(2, frame);
    far.SetDead();  // Killed by another skill on the way.
    RunFrames(1, frame);
    EXPECT_FALSE(second->IsShot());
    EXPECT_TRUE(far.hitsTaken.empty());
}

TEST_F(HomingProjectileTest, AMissileWhoseTargetDiesFliesOnToTheStoredPointAndHitsNothing) {
    ProjectileTrackingFactory& factory = Factory<ProjectileTrackingFactory>(trackingTemplate);
    TrainingDummy& target = Enemy("target", {0, 5, 0});
    const Ref<Projectile> missile = Fire(&factory, Vec3(0), Vec3(0, 1, 0), &target.Object());
    RunFrames(2, frame);
    target.SetDead();
    target.Object().SetPosition({3, 5, 0});  // Where it went no longer matters.
    RunFrames(2, frame);
    EXPECT_TRUE(missile->IsShot());
    RunFrames(1, frame);
    EXPECT_FALSE(missile->IsShot());
    EXPECT_EQ(missile->Object().Position(), Vec3(0, 5, 0));
    EXPECT_TRUE(target.hitsTaken.empty());

    TrainingDummy& next = Enemy("next", {0, 3, 0});
    Fire(&factory, Vec3(0), Vec3(0, 1, 0), &next.Object());
    RunFrames(4, frame);
    EXPECT_EQ(next.hitsTaken, std::vector<float>{100});
}

TEST_F(HomingProjectileTest, ABoomerangFollowsItsCurveAndIsCaughtByItsSkill) {
    ProjectileBoomerangFactory& factory = Factory<ProjectileBoomerangFactory>(boomerangTemplate);
    // The skill that threw it stays in use until it is caught.
    SceneObject& thrower = SceneObject::Create("thrower");
    SkillOrchestrator& skillOfThrower = thrower.Add<SkillOrchestrator>();
    skillOfThrower.cooldown = 1;
    skillOfThrower.ValidateConfiguration();
    class Hand final : public Component, public ISkillCaster {
    public:
        SceneObject& Transform() const override { return Object(); }
    };
    skillOfThrower.StartCasting(thrower.Add<Hand>());

    const Ref<ProjectileBoomerang> boomerang = factory.CreateProjectile().As<ProjectileBoomerang>();
    boomerang->Launch(Vec3(0), Vec3(0, 1, 0), &thrower);
    // Thrown from x = 0 it heads straight up: after 1 s, T = 5, w = sin(-5), offset (-2 w, 5).
    RunFrames(50, frame);
    EXPECT_NEAR(boomerang->Object().Position().x, -2 * std::sin(-5.0f), 1e-3f);
    EXPECT_NEAR(boomerang->Object().Position().y, 5, 1e-3f);
    RunFrames(51, frame);  // A frame more than 2 s, as a hundred steps of 0.01 fall just short of 1.
    EXPECT_TRUE(boomerang->IsReturning());
    EXPECT_TRUE(skillOfThrower.IsUsingSkill());

    // Back along the mirrored wave to T = 4 (1.2 s), then straight home from about 4.3 away at 20 a second.
    RunFrames(72, frame);
    EXPECT_FALSE(boomerang->IsShot());
    EXPECT_TRUE(skillOfThrower.IsCoolingDown()) << "its cooldown starts when the boomerang is caught";

    // Thrown from x = -4 it heads up and to the right at 60 degrees.
    boomerang->Launch(Vec3(-4, 0, 0), Vec3(0, 1, 0), &thrower);
    EXPECT_NEAR(boomerang->CurveOffset(1, 0).x, 0.5f, 1e-5f);
    EXPECT_NEAR(boomerang->CurveOffset(1, 0).y, std::sqrt(3.0f) / 2, 1e-5f);
}

TEST_F(HomingProjectileTest, ABombWithoutATargetLandsFiveUnitsOnAndBlastsAtOnce) {
    ExplosionPool explosions;
    ProjectileBombFactory& factory = Factory<ProjectileBombFactory>(bombTemplate);
    factory.duration = 0.5f;
    factory.radius = 1;
    TrainingDummy& victim = Enemy("victim", {3, -1, 0});

    const Ref<ProjectileBomb> bomb = Fire(&factory, Vec3(0), Vec3(1, 0, 0)).As<ProjectileBomb>();
    bomb->explosionPoolChannel = &explosions.channel;
    bomb->layersToHit = LayerMask::Of({enemyLayer});
    // Launched one unit below the throw, it lands at (5, -1) in 0.5 s: at 10 a second, 0.2 a frame.
    EXPECT_EQ(bomb->TargetPosition(), Vec3(5, -1, 0));
    RunFrames(24, frame);
    EXPECT_TRUE(bomb->IsShot());
    EXPECT_TRUE(victim.hitsTaken.empty()) << "it does not follow or hit on the way";
    // In the landing frame: blast, explosion back in its pool, bomb ended.
    victim.Object().SetPosition({5, -1, 0});
    RunFrames(1, frame);
    EXPECT_EQ(victim.hitsTaken, std::vector<float>{100});
    EXPECT_FALSE(bomb->Object().IsActiveSelf());
    EXPECT_EQ(explosions.pool->CountInactive(), 1);
}

TEST_F(HomingProjectileTest, ABombAimedAtWhereItLandsBlastsAtOnce) {
    ExplosionPool explosions;
    ProjectileBombFactory& factory = Factory<ProjectileBombFactory>(bombTemplate);
    factory.duration = 0.5f;
    factory.radius = 1;
    // It drops one unit below the throw before it flies: a target there leaves it no way to go.
    SceneObject& spot = SceneObject::Create("spot");
    spot.SetPosition({0, -1, 0});
    TrainingDummy& victim = Enemy("victim", {0, -1, 0});

    const Ref<ProjectileBomb> bomb = Fire(&factory, Vec3(0), Vec3(1, 0, 0), &spot).As<ProjectileBomb>();
    bomb->explosionPoolChannel = &explosions.channel;
    bomb->layersToHit = LayerMask::Of({enemyLayer});
    RunFrames(1, frame);
    EXPECT_EQ(victim.hitsTaken, std::vector<float>{100});
    EXPECT_FALSE(bomb->Object().IsActiveSelf());
}

}  // namespace
}  // namespace rm
