/*
 * Runs the damage skills against training dummies and checks who is struck, how hard and when. The
 * skills come from AddSkill with a damage of 100 and are started by the one shared caster, while
 * the enemies come from Enemy with a collider on the layer that the hit masks name. Where a result
 * needs time, the test advances the scene in fixed frames and looks on both sides of the expected
 * moment, so the frame counts belong to the cast, interval and fade times set beside them.
 */
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat/skills/skill_damage_aura.h"
#include "combat/skills/skill_damage_charge.h"
#include "combat/skills/skill_damage_explosion.h"
#include "combat/skills/skill_damage_meteor.h"
#include "combat/skills/skill_damage_projectile.h"
#include "combat/skills/skill_telegraph.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace rm {
namespace {

// Enemy puts its dummies on this layer and the blast and meteor masks are built from it, so all of
// them have to use the same constant to meet.
constexpr int enemyLayer = 8;
// Seconds per frame. Frame counts below convert through it: 5 frames are 0.1 s, 50 frames are 1 s.
constexpr double frame = 0.02;

/// Starts skills and listens to nothing.
class PlainCaster final : public Component, public ISkillCaster {
public:
    // Hands out the caster's own object, which is why the charge test can follow the lunge by
    // reading the caster's local position.
    SceneObject& Transform() const override { return Object(); }
};

// The pool is given a pointer to this template, so it stands at namespace scope and outlives the
// test that uses it.
const Template shotTemplate("shot", [](Builder root) {
    ProjectileDefault& shot = root.Add<ProjectileDefault>();
    shot.lifetime = 5;
});

class DamageSkillsTest : public CombatTest {
protected:
    // The object is in place before the skill is added. The damage of 100 is the base for the
    // worked numbers in the tests, so changing it here changes their expected values.
    template <class S>
    S& AddSkill(const std::string& name, Vec3 position = Vec3(0)) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        S& skill = object.Add<S>();
        skill.values.damage = 100;
        return skill;
    }
    // A health of a million keeps the dummy alive through every hit here, so hitsTaken goes on
    // counting, and a float still holds results such as 1e6 - 81 exactly.
    TrainingDummy& Enemy(const std::string& name, Vec3 position) {
        TrainingDummy& enemy = AddDummy(name, 1e6f, position);
        enemy.Object().layer = enemyLayer;
        enemy.Object().Add<BoxCollider>().size = Vec3(0.2f);
        return enemy;
    }
    // The object stays off while it is put together, so the telegraph first becomes active with
    // both of its renderers assigned.
    SkillTelegraph& Telegraph(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        SkillTelegraph& telegraph = object.Add<SkillTelegraph>();
        telegraph.areaSpriteRenderer = &SceneObject::Create("area", &object).Add<SpriteRenderer>();
        SceneObject& fill = SceneObject::Create("fill", &object);
        // The fill's resting size. Charging grows it to 1 and a new Show brings it back to this
        // 0.1, which the fading test checks.
        fill.SetLocalScale(0.1f);
        telegraph.areaFillSpriteRenderer = &fill.Add<SpriteRenderer>();
        object.SetActive(true);
        return telegraph;
    }

    PlainCaster& caster = SceneObject::Create("caster").Add<PlainCaster>();
};

TEST_F(DamageSkillsTest, AnExplosionFallsOffWithTheSquaredDistanceAsWorkedByHand) {
    // Edge share 0.25, radius 2, damage 100: at the centre 100; at 1, 25 + 75 x (1 - 1/4) = 81.25; at the square root
    // of 2, 25 + 75 x (1 - 2/4) = 62.5; at the edge 25. Beyond the edge nothing is found.
    SkillDamageExplosion& blast = AddSkill<SkillDamageExplosion>("blast");
    blast.fallofMinDmgPercent = 0.25f;
    blast.explosionRadius = 2;
    blast.layersToHit = LayerMask::Of({enemyLayer});
    TrainingDummy& centre = Enemy("centre", Vec3(0));
    TrainingDummy& one = Enemy("one", {1, 0, 0});
    TrainingDummy& diagonal = Enemy("diagonal", {1, 1, 0});
    TrainingDummy& edge = Enemy("edge", {0, 2, 0});
    // At 2.5 its small box still ends outside the radius of 2, so the collider's extent cannot
    // bring it into the blast.
    TrainingDummy& beyond = Enemy("beyond", {0, 2.5f, 0});

    blast.StartCasting(caster);
    // hitsTaken holds the damage before rounding. The shares 81.25 and 62.5 have exact binary
    // forms, so they can be compared without a tolerance.
    EXPECT_EQ(centre.hitsTaken, std::vector<float>{100});
    EXPECT_EQ(one.hitsTaken, std::vector<float>{81.25f});
    EXPECT_EQ(diagonal.hitsTaken, std::vector<float>{62.5f});
    EXPECT_EQ(edge.hitsTaken, std::vector<float>{25});
    EXPECT_TRUE(beyond.hitsTaken.empty());
    // The strategy rounds each share: 81.25 to 81, 62.5 to the even 62.
    EXPECT_EQ(one.healthComponent->Current(), 1e6f - 81);
    EXPECT_EQ(diagonal.healthComponent->Current(), 1e6f - 62);
    // A share left in the skill, such as the edge's 25, would become the base of the next blast.
    EXPECT_EQ(blast.Damage(), 100) << "back to the full damage after the blast";
}

TEST_F(DamageSkillsTest, AMeteorStrikesAtMostThreeWhenItsEffectEnds) {
    SkillDamageMeteor& meteor = AddSkill<SkillDamageMeteor>("meteor");
    meteor.telegraph = &Telegraph("marker");
    meteor.hitRadius = 3;
    meteor.hitLayers = LayerMask::Of({enemyLayer});
    meteor.castTime = 0.1f;
    meteor.duration = 0.1f;
    std::vector<Ref<TrainingDummy>> crowd;
    // Four enemies within 0.3 of each other are one more than the strike may take, so a count of 3
    // shows the cap at work.
    for (int i = 0; i < 4; ++i) crowd.emplace_back(&Enemy("zombie" + std::to_string(i), {0.1f * i, 0, -2.2f}));

    meteor.StartCasting(caster);
    EXPECT_TRUE(meteor.telegraph->Object().IsActiveSelf());
    // These 0.1 s use up the cast time alone. The next six frames bring the total to 0.22 s, just
    // past cast and duration together (0.1 + 0.1).
    RunFrames(5, frame);
    EXPECT_TRUE(crowd[0]->hitsTaken.empty()) << "the strike waits for the end of the effect";
    RunFrames(6, frame);
    int struck = 0;
    for (const Ref<TrainingDummy>& zombie : crowd) struck += static_cast<int>(zombie->hitsTaken.size());
    EXPECT_EQ(struck, 3);
    EXPECT_EQ(crowd[0]->lastHitDirection, Vec3(0));
}

TEST_F(DamageSkillsTest, AnAuraHitsItsOccupantsEveryIntervalAndTwiceWhenEnteredTwice) {
    SkillDamageAura& aura = AddSkill<SkillDamageAura>("aura");
    // Without a duration to end it, the aura runs until the test calls CompleteSkill.
    aura.ignoreDuration = true;
    aura.damageInterval = 0.1f;
    aura.col = &aura.Object().Add<SphereCollider>();
    // Switched off first, so that the check after StartCasting proves the cast itself enables it.
    aura.col->SetEnabled(false);
    SceneObject& hero = SceneObject::Create("hero");
    hero.SetPosition({0, 0.2f, 0});
    aura.SetObjectToFollow(&hero);
    // Two colliders on one enemy: it enters twice without leaving.
    TrainingDummy& zombie = Enemy("zombie", Vec3(0));
    // Held as a Ref because it is switched off later to take back just one of the zombie's two
    // entries.
    const Ref<SphereCollider> second = &zombie.Object().Add<SphereCollider>();
    second->radius = 0.1f;

    aura.StartCasting(caster);
    EXPECT_TRUE(aura.col->IsEnabled());
    RunFrames(1, frame);  // The contacts come with the frame's physics step, and the first tick at once.
    EXPECT_EQ(aura.KillableObjectsInRange().size(), 2u);
    // The range keeps one entry per collider, so a single tick hits this one enemy twice.
    EXPECT_EQ(zombie.hitsTaken.size(), 2u);
    EXPECT_EQ(aura.Object().Position(), hero.Position());
    RunFrames(7, frame);  // One tick in these 0.14 s.
    EXPECT_EQ(zombie.hitsTaken.size(), 4u);

    second->SetEnabled(false);
    // With the first tick at 0.02 s, the following ones fall near 0.12 and 0.22 s. These frames
    // run from 0.16 to 0.26 s, so one tick passes with one entry left: 4 + 1 = 5.
    RunFrames(5, frame);
    EXPECT_EQ(aura.KillableObjectsInRange().size(), 1u);
    EXPECT_EQ(zombie.hitsTaken.size(), 5u);

    aura.CompleteSkill();
    EXPECT_FALSE(aura.col->IsEnabled());
}

TEST_F(DamageSkillsTest, AnAuraForgetsWhoDiedInItAndWhoStoodInItWhenItEnded) {
    SkillDamageAura& aura = AddSkill<SkillDamageAura>("aura");
    aura.ignoreDuration = true;
    aura.damageInterval = 0.1f;
    aura.col = &aura.Object().Add<SphereCollider>();
    aura.col->SetEnabled(false);
    TrainingDummy& dying = Enemy("dying", Vec3(0));
    TrainingDummy& standing = Enemy("standing", Vec3(0));

    aura.StartCasting(caster);
    RunFrames(1, frame);
    ASSERT_EQ(aura.KillableObjectsInRange().size(), 2u);
    // Dies inside the aura without moving or losing its collider, so the range has to drop it
    // because of its death.
    dying.SetDead();
    RunFrames(1, frame);
    EXPECT_EQ(aura.KillableObjectsInRange().size(), 1u) << "the dead are not hit again";

    aura.CompleteSkill();
    EXPECT_TRUE(aura.KillableObjectsInRange().empty());
    const std::size_t hits = standing.hitsTaken.size();
    // Moved while the aura's collider is off. An entry kept from the first cast would still be hit
    // after the restart, and the count taken above would grow.
    standing.Object().SetPosition({50, 0, 0});
    aura.StartCasting(caster);
    // 0.14 s is longer than the 0.1 s interval, so a forgotten occupant would have had time to be
    // hit.
    RunFrames(7, frame);
    EXPECT_EQ(standing.hitsTaken.size(), hits) << "an enemy that left while the aura was off is hit nowhere";
}

TEST_F(DamageSkillsTest, AProjectileSkillShootsAlongItsUpAxisOrAtItsTarget) {
    SceneObject& poolObject = SceneObject::Create("pool");
    // Kept off until the template and the channel are set, because the pool joins its channel when
    // it becomes active.
    poolObject.SetActive(false);
    ProjectilePoolChannel channel{"shots"};
    ProjectilePoolBehaviour& pool = poolObject.Add<ProjectilePoolBehaviour>();
    pool.itemTemplate = &shotTemplate;
    pool.channel = &channel;
    poolObject.SetActive(true);
    ProjectileDefaultFactory& factory = SceneObject::Create("factory").Add<ProjectileDefaultFactory>();
    factory.projectilePoolChannel = &channel;

    SkillDamageProjectile& gun = AddSkill<SkillDamageProjectile>("gun", {1, 1, 0});
    EXPECT_THROW(gun.StartCasting(caster), std::logic_error) << "no factory";
    // Clears away the failed attempt, so that the next StartCasting begins afresh with the factory
    // in place.
    gun.Cancel(true, true);
    gun.projectileFactory = &factory;
    gun.StartCasting(caster);
    // The shot is found below the pool's object. No frame has run since the cast, so it still
    // stands at the gun's position.
    const Ref<ProjectileDefault> straight = poolObject.FindInChildren<ProjectileDefault>();
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->Object().Up(), Vec3(0, 1, 0));
    EXPECT_EQ(straight->Object().Position(), Vec3(1, 1, 0));
    EXPECT_EQ(straight->Damage(), 100);

    SceneObject& target = SceneObject::Create("target");
    // Seen from the gun at (1, 1) the target lies at (3, 4), a distance of 5, so the shot's up
    // axis must be (0.6, 0.8).
    target.SetPosition({4, 5, 0});
    gun.aimAtTargetBeforeShoot = true;
    gun.SetTarget(&target);
    gun.Shoot();
    const std::vector<Ref<ProjectileDefault>> shots = poolObject.FindAllInChildren<ProjectileDefault>();
    // The first shot has not gone back to the pool, so the aimed one is a second child and is read
    // at index 1.
    ASSERT_EQ(shots.size(), 2u);
    const Vec3 up = shots[1]->Object().Up();
    EXPECT_NEAR(up.x, 0.6f, 1e-5f);
    EXPECT_NEAR(up.y, 0.8f, 1e-5f);
}

TEST_F(DamageSkillsTest, ATelegraphShownAgainWhileFadingStartsFromOpaqueWhite) {
    SkillTelegraph& telegraph = Telegraph("marker");
    telegraph.onChargeCompleteUseFadeTo = true;
    telegraph.Show().Charge(0.1f);
    // The charge takes the first 0.1 s of these 0.2 s, and the fade has the rest.
    RunFrames(10, frame);  // Charged; now fading.
    EXPECT_EQ(telegraph.areaFillSpriteRenderer->Object().LocalScale(), Vec3(1));
    EXPECT_LT(telegraph.areaSpriteRenderer->color.a, 1);

    telegraph.Show();
    EXPECT_EQ(telegraph.areaSpriteRenderer->color, Color::White());
    EXPECT_EQ(telegraph.areaFillSpriteRenderer->Object().LocalScale(), Vec3(0.1f));
    // A full second is enough for the earlier fade to finish: below, a charge of 0.1 s and a whole
    // fade fit into 0.8 s.
    RunFrames(50, frame);
    EXPECT_TRUE(telegraph.Object().IsActiveSelf()) << "the old fade no longer hides it";

    telegraph.Charge(0.1f);
    RunFrames(40, frame);
    EXPECT_FALSE(telegraph.Object().IsActiveSelf()) << "faded, then hidden";
}

TEST_F(DamageSkillsTest, AChargeMarksItsGroundThenItsLungeDipsTheCasterAndBringsItBackBeforeCompleting) {
    SkillDamageCharge& charge = AddSkill<SkillDamageCharge>("charge");
    charge.telegraph = &Telegraph("charge_marker");
    // Off before the cast, so that finding it active afterwards shows the cast turned it on.
    charge.telegraph->Object().SetActive(false);
    charge.castTime = 0.2f;
    // Keeps the skill in use after its cast, until the lunge itself completes it.
    charge.ignoreDuration = true;
    // Has to outlast the 1.4 s of frames that follow the lunge's start, or the closing check would
    // find the cooldown already over.
    charge.cooldown = 5;
    // The height of 3 is what the lunge must return to, as distinct from the height it dips to.
    caster.Object().SetLocalPosition({0, 3, 0});

    ASSERT_TRUE(charge.StartCasting(caster));
    EXPECT_TRUE(charge.telegraph->Object().IsActiveSelf()) << "the ground is marked while it charges";
    RunFrames(15, frame);
    ASSERT_TRUE(charge.IsUsingSkill());

    // The template's animation sets the lunge off.
    charge.OnChargeComplete();
    RunFrames(20, frame);  // Down in 0.3 s, then holding.
    EXPECT_NEAR(caster.Object().LocalPosition().y, SkillDamageCharge::lungeLocalY, 1e-4f);
    EXPECT_TRUE(charge.IsUsingSkill());
    RunFrames(50, frame);  // The rest of the hold and the way back.
    EXPECT_NEAR(caster.Object().LocalPosition().y, 3, 1e-4f);
    EXPECT_TRUE(charge.IsCoolingDown()) << "the lunge completes the skill";
}

}  // namespace
}  // namespace rm
