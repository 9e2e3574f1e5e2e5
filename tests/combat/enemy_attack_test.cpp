/*
 * Checks that an enemy's attack takes its damage from the current stage and sends it to the hero,
 * at once for the plain attack and after a cast for the ranged one. Both find the hero through a
 * static pointer that the fixture sets and clears around each test.
 */
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/enemy_attack_ranged.h"
#include "combat/skills/skill_damage.h"
#include "enemy_fixture.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

/// A damage skill that strikes its target the moment its cast ends.
class StrikeSkill final : public SkillDamage {
private:
    void OnCastSkill() override {
        if (Target()) Hit(Target()->Get<KillableObject>(), Target()->Position(), Vec3(0));
    }
};

struct AttackValues {
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current_stage"};
    FloatVariable attackFactor{"enemy_attack", 1.5f};
};

class EnemyAttackTest : public EnemyTest<AttackValues> {
protected:
    EnemyAttackTest() {
        stage.stageEnemyBaseDamage = 4;
        currentStage.SetValue(&stage);
        // The hero member is already built when this body runs. The pointer is static, so the
        // destructor resets it before the dummy goes away.
        EnemyAttack::hero = &hero;
    }
    ~EnemyAttackTest() override { EnemyAttack::hero = nullptr; }

    TrainingDummy& hero = AddDummy("hero", 100, {0, -7, 0});
};

TEST_F(EnemyAttackTest, EveryBlowLandsOnTheHeroForTheStagesDamageTimesBothFactorsWhereverTheEnemyStands) {
    auto& attack = SceneObject::Create("zombie").Add<EnemyAttack>();
    attack.Object().SetPosition({3, 8, 0});
    attack.currentStageSO = &currentStage;
    attack.enemyAttackModifier = &attackFactor;
    attack.stageDamageMultiplier = 2;
    attack.Attack();
    attack.Attack();
    // Each blow is 4 x 1.5 x 2 = 12, although the zombie stands far from the hero.
    EXPECT_EQ(hero.healthComponent->Current(), 100 - 12 - 12);
    EXPECT_EQ(hero.DamageResponsible(), Ref<IDamageResponsible>(attack));
    EXPECT_THROW(attack.SetValuesFrom(attack), std::logic_error);
}

TEST_F(EnemyAttackTest, ARangedAttackAimsItsSkillAtTheHeroWithTheStagesDamage) {
    SceneObject& spitter = SceneObject::Create("spitter");
    auto& skill = spitter.Add<StrikeSkill>();
    skill.damageMultiplier = 0.5f;
    skill.castTime = 0.2f;
    auto& attack = spitter.Add<EnemyAttackRanged>();
    attack.currentStageSO = &currentStage;
    attack.enemyAttackModifier = &attackFactor;
    attack.skill = &skill;
    // Lets the new components start before the attack is used.
    RunFrames();
    attack.Attack();
    // Stage damage 4 x 1.5 = 6, halved by the skill's own multiplier.
    EXPECT_EQ(skill.Damage(), 3);
    EXPECT_EQ(skill.Target(), Ref<SceneObject>(hero.Object()));
    EXPECT_TRUE(skill.IsCasting());
    RunFor(0.3);
    EXPECT_EQ(hero.healthComponent->Current(), 100 - 3);
}

}  // namespace
}  // namespace rm
