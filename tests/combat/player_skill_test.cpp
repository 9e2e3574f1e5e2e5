/*
 * Runs a hero's gate skills against a turret built from a template and a stat container. The
 * fixture wires both into a PlayerSkill; tests then change a stat, or raise a selected skill on
 * the global selection event, and read the effect from the turret's orchestrator or from the
 * container. Nothing is passed to PlayerSkill directly after setup except ResumeShooting, so the
 * tests depend on it having subscribed when the hero became active.
 */
#include "combat/player/player_skill.h"

#include "combat/player/turret.h"

#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat_fixture.h"
#include "engine/scene/template.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_selection_system.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

constexpr int turretSteps = 4;
constexpr float turretCastTime = 1;
constexpr float turretCooldown = 4;

// Assets outlive the scene objects that read them.
StatTypeSO attackKind{"attack"}, attackSpeedKind{"attack_speed"}, critChanceKind{"crit_chance"},
    critDamageKind{"crit_damage"};

/// A turret of four steps, each a damage skill at half the hero's attack.
const Template turretTemplate("turret", [](Builder root) {
    auto& orchestrator = root.Add<SkillOrchestrator>();
    root.Add<Turret>().mainSkillOrchestrator = &orchestrator;
    orchestrator.castTime = turretCastTime;
    orchestrator.cooldown = turretCooldown;
    for (int i = 0; i < turretSteps; ++i) {
        // Steps are pushed in creation order, so sequence index i is the child step_i. The turret
        // patterns below address steps by that index.
        auto& step = root.Child("step_" + std::to_string(i)).Add<SkillDamage>();
        step.damageMultiplier = 0.5f;
        orchestrator.skillSequenceSteps.push_back({.skill = &step});
    }
});

// Builds one armed hero per test. The stats start at attack 20 and attack speed 2, the numbers
// behind the expected damage and timings.
class PlayerSkillTest : public CombatTest {
protected:
    PlayerSkillTest() {
        stats.AddStat(&attackKind, 20);
        stats.AddStat(&attackSpeedKind, 2);
        stats.AddStat(&critChanceKind, 0.1f);
        stats.AddStat(&critDamageKind, 1.5f);
        SceneObject& hero = SceneObject::Create("hero");
        // Inactive while its fields are filled in: the creation hook runs on activation and needs
        // the turret template and the stat types by then.
        hero.SetActive(false);
        skills = &hero.Add<PlayerSkill>();
        skills->turret = &turretTemplate;
        skills->playerStatContainer = &stats;
        skills->attackStatType = &attackKind;
        skills->attackSpeedStatType = &attackSpeedKind;
        skills->critChanceStatType = &critChanceKind;
        skills->critDamageStatType = &critDamageKind;
        hero.SetActive(true);
    }

    // Goes through the turret on each call, so it may be used only once the hero has made one.
    SkillOrchestrator& Orchestrator() const { return *skills->TurretInstantiated()->mainSkillOrchestrator; }
    bool Active(int step) const { return !Orchestrator().GetSequenceStepAtIndex(step).deactivated; }
    // Wraps the definition in a fresh SelectedSkill each time, so levels do not add up between
    // calls: Take(pattern, 1) followed by Take(pattern, 3) asks for level 3, not 4.
    void Take(SkillDefinition& definition, int level) {
        auto selected = std::make_shared<SelectedSkill>(&definition);
        selected->LevelUp(level);
        SkillSelectionSystem::OnSelectedSkill.Raise(selected);
    }

    StatContainerSO stats{"hero_stats"};
    Ref<PlayerSkill> skills;
};

TEST_F(PlayerSkillTest, TheTurretStartsPausedArmedWithTheHerosAttackAndPacedByHisAttackSpeed) {
    EXPECT_TRUE(skills->IsShootingBlocked());
    EXPECT_TRUE(Orchestrator().IsReadyToCast()) << "not firing";
    const auto& step = *Orchestrator().GetSequenceStepAtIndex(2).skill.As<SkillDamage>();
    // Attack 20 times the step's multiplier of 0.5. Cast time and cooldown are divided by the
    // attack speed: 1 / 2 and 4 / 2.
    EXPECT_EQ(step.SourceValues().damage, 10);
    EXPECT_EQ(step.SourceValues().criticalMultiplier, 1.5f);
    EXPECT_EQ(Orchestrator().castTime, turretCastTime / 2);
    EXPECT_EQ(Orchestrator().cooldown, turretCooldown / 2);

    // The same step and orchestrator are read again after the change, so new stats have to reach a
    // turret that already exists: 40 x 0.5 = 20 and 4 / 4 = 1.
    stats.GetStatByType(&attackKind).Initialize(40);
    stats.GetStatByType(&attackSpeedKind).Initialize(4);
    EXPECT_EQ(step.SourceValues().damage, 20);
    EXPECT_EQ(Orchestrator().cooldown, turretCooldown / 4);

    skills->ResumeShooting();
    EXPECT_TRUE(Orchestrator().IsCasting());
    // The cast converts the turret's pointer to its caster interface, so that both sides compare
    // as the same type.
    EXPECT_EQ(Orchestrator().SkillCaster().Get(), static_cast<ISkillCaster*>(skills->TurretInstantiated().Get()))
        << "the turret casts for itself";
}

TEST_F(PlayerSkillTest, ATurretPatternSwitchesFromTheLastLevelsStepToTheNew) {
    SkillDefinitionTurretPattern pattern{"pattern"};
    pattern.orchestratorStepIndexToDeactivate = {0, 3};
    pattern.orchestratorStepIndexForLevels = {1, 2, 3};
    // Level 1 takes entry 0 of the level list, which is step 1, while steps 0 and 3 are switched
    // off.
    Take(pattern, 1);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(1));
    EXPECT_TRUE(Active(2)) << "not listed, so untouched";
    EXPECT_FALSE(Active(3));

    // Level 3 takes entry 2, step 3. That step is also in the list to deactivate, so the level's
    // own step must be switched on after that list is applied, or it would end up off.
    Take(pattern, 3);
    EXPECT_TRUE(Active(3)) << "the third level's step";
    EXPECT_FALSE(Active(2)) << "the second level's step";
    EXPECT_FALSE(Active(0));
}

TEST_F(PlayerSkillTest, ATurretPatternJumpingLevelsOrPassingTheLastKeepsOnlyTheReachedStep) {
    SkillDefinitionTurretPattern pattern{"pattern"};
    pattern.orchestratorStepIndexForLevels = {1, 2, 3};
    Take(pattern, 1);
    Take(pattern, 3);
    EXPECT_FALSE(Active(1)) << "the first level's step, skipped over by a double level";
    EXPECT_FALSE(Active(2));
    EXPECT_TRUE(Active(3));

    // Level 5 has no entry in a list of three, so the index stops at the last one instead of
    // running past the end.
    Take(pattern, 5);
    EXPECT_TRUE(Active(3)) << "past the last level the last level's step stays";
    EXPECT_FALSE(Active(1));
    EXPECT_FALSE(Active(2));
}

TEST_F(PlayerSkillTest, AHeroWithoutATurretTemplateIsRefused) {
    SceneObject& other = SceneObject::Create("unarmed");
    other.SetActive(false);
    auto& unarmed = other.Add<PlayerSkill>();
    // Everything but the turret is set, so the missing template is the one thing that can cause
    // the logged error.
    unarmed.playerStatContainer = &stats;
    unarmed.attackStatType = &attackKind;
    unarmed.attackSpeedStatType = &attackSpeedKind;
    unarmed.critChanceStatType = &critChanceKind;
    unarmed.critDamageStatType = &critDamageKind;
    other.SetActive(true);
    // The engine logs a creation hook's throw and carries on.
    ExpectError("unarmed: the gate skills need a turret template");
    EXPECT_FALSE(unarmed.TurretInstantiated());
}

TEST_F(PlayerSkillTest, AStatGateAddsItsModifierToEveryListedStatForTheRun) {
    SkillDefinitionStatModifier sharper{"sharper"};
    sharper.statTypesToModify = {&attackKind, &critChanceKind};
    // One modifier serves both listed stats, adding the same flat 0.5 to each: 20 + 0.5 and 0.1 +
    // 0.5.
    sharper.calculatedStatModifier = std::make_shared<StatModifier>(0, 0.5f, StatModifierType::ADD, "gate");
    Take(sharper, 1);
    EXPECT_EQ(stats.GetStatByType(&attackKind).CurrentValue(), 20.5f);
    EXPECT_EQ(stats.GetStatByType(&critChanceKind).CurrentValue(), 0.6f);
}

}  // namespace
}  // namespace rm
