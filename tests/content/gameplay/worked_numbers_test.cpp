#include "combat/projectiles/projectile_bomb.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "content/gameplay/weapon_balance.h"
#include "engine/time/time.h"
#include "gameplay_fixture.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

/// One physics step a frame, so that the finder has looked before the first cast.
constexpr double step = 0.02;
constexpr float attack = 10;

/// Numbers worked out by hand against the real fight: zombies that stand still, the gun silenced, no critical hits.
class WorkedNumbersTest : public GameplayTest {
protected:
    WorkedNumbersTest() {
        Assets().heroStats.GetStatByType(Hero().attack).Initialize(attack);
        Assets().heroStats.GetStatByType(Hero().critChance).Initialize(0);
        Enemies().enemyMoveSpeedModifier.SetValue(0);
        PlayerBattleSystem::OnWillUseBagItem.Add(this, [this](SkillBase& skill, const Ref<KillableObject>&) {
            casts.push_back({&skill, Time::Now() - start});
        });
    }
    ~WorkedNumbersTest() override { Enemies().enemyMoveSpeedModifier.SetValue(1); }

    void Fight() {
        Battle().Prepare();
        Battle().slmGun->GetCurrentSkill()->SetEnabled(false);
        start = Time::Now();
    }
    static float Lost(const EnemyKillable& enemy) {
        return enemy.healthComponent->Max() - enemy.healthComponent->Current();
    }

    struct Cast {
        const SkillBase* caster;
        float at;
    };
    std::vector<Cast> casts;
    float start = 0;
};

TEST_F(WorkedNumbersTest, AStonePiercesOneZombieAndLosesATenthOnTheNext) {
    // Tier 3: 5.51 x attack 10 = 55.1, rounded to 55, on the first; 55.1 x 0.9 = 49.59, rounded to 50, on the one
    // behind; then it ends.
    const EnemyKillable& front = Zombie({0, heroFightY + 3, 0});
    const EnemyKillable& behind = Zombie({0, heroFightY + 5, 0});
    Place("slingshot", 3);
    Fight();
    RunFrames(40, step);
    EXPECT_EQ(Lost(front), 55);
    EXPECT_EQ(Lost(behind), 50);
}

TEST_F(WorkedNumbersTest, ACasterCastsOnceACooldownAndTheSpacingKeepsTwoOfAKindATenthApart) {
    // Two crossbows of tier 1, 2.2 s apart each: both ready at once, the second waits the Piercing spacing of 0.1 s.
    Zombie({1, heroFightY + 6, 0});
    Place("crossbow", 1, {2, 3});
    Place("crossbow", 1, {4, 3});
    Fight();
    RunFrames(240, step);  // 4.8 s: casts at 0 and 2.2 and 4.4 for each.
    ASSERT_EQ(casts.size(), 6u);
    const float cooldown = WeaponBalance::Get().Of("crossbow").tiers[0].cooldown;
    EXPECT_NE(casts[0].caster, casts[1].caster);
    EXPECT_NEAR(casts[1].at - casts[0].at, 0.1f, step);
    // The cooldown, and at most the frame in which it ends, as the battle asks before the skill counts down.
    for (const std::size_t later : {2u, 4u}) {
        const float interval = casts[later].at - casts[later - 2].at;
        EXPECT_GE(interval, cooldown - 1e-4f);
        EXPECT_LE(interval, cooldown + step + 1e-4f);
    }
}

TEST_F(WorkedNumbersTest, ABombFliesStraightToWhereItsTargetStoodAndBlastsWhenItLands) {
    // From one unit below the hand to the zombie's feet in 0.8 s: halfway at 0.4 s; the blast's centre deals all 14
    // (1.4 x attack 10).
    const EnemyKillable& zombie = Zombie({2, heroFightY + 4, 0});
    Place("bomb", 1);
    Fight();
    RunFrames(1, step);
    const Ref<ProjectileBomb> bomb = Scenes::FindFirst<ProjectileBomb>();
    ASSERT_TRUE(bomb);
    const Vec3 from(0, heroFightY, 0);  // The hand, at the hero's middle, less the drop.
    const Vec3 to = zombie.Object().Position();
    RunFrames(20, step);  // 0.4 s of flight: it first moves in the frame after its launch.
    const Vec3 halfway = (from + to) / 2.0f;
    EXPECT_NEAR(bomb->Object().Position().x, halfway.x, 1e-3f);
    EXPECT_NEAR(bomb->Object().Position().y, halfway.y, 1e-3f);
    EXPECT_EQ(Lost(zombie), 0);
    RunFrames(20, step);
    EXPECT_EQ(Lost(zombie), 14);
}

}  // namespace
}  // namespace rm
