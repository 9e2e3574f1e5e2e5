/*
 * Checks that the hero's turret stays hidden and silent until its pattern is taken, then fires,
 * and stops when shooting is paused. Taking a pattern raises the event of the skill selection
 * system, and the damage taken shows whether the turret fired. It runs on two screen heights.
 */
#include "combat/player/player_skill.h"
#include "combat/player/turret.h"
#include "combat/skills/skill_orchestrator.h"
#include "gameplay_fixture.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_system.h"

namespace rm {
namespace {

constexpr double fightSeconds = 3;
constexpr int levels = 3;

/// The hero's shipped turret in the fight world, with his gun left unprepared so that only the turret can fire, at
/// a zombie straight up the road.
class HeroTurretTest : public GameplayTest, public testing::WithParamInterface<int> {
protected:
    HeroTurretTest() : GameplayTest(defaultEnemyHealth, Vec2Int{1080, GetParam()}) {
        // Levels one to three use steps 0 to 2, so the turret's orchestrator must have exactly
        // three steps, which the test checks first.
        pattern.orchestratorStepIndexForLevels = {0, 1, 2};
        pattern.maxAppearences = levels;
        Zombie({0, heroFightY + 5, 0});
        // Shooting is allowed from the start, so the silence before the gate comes from the turret
        // and not from a pause.
        Skills().ResumeShooting();
    }

    PlayerSkill& Skills() const { return Player::instance->Object().Get<PlayerSkill>(); }
    Turret& HeroTurret() const { return *Skills().TurretInstantiated(); }
    void TakePattern(int level) {
        auto taken = std::make_shared<SelectedSkill>(&pattern);
        taken->LevelUp(level);
        SkillSelectionSystem::OnSelectedSkill.Raise(taken);
    }

    SkillDefinitionTurretPattern pattern{"turret_pattern"};
};

TEST_P(HeroTurretTest, WaitsHiddenUntilATurretGateThenFiresUpTheRoad) {
    EXPECT_EQ(HeroTurret().mainSkillOrchestrator->skillSequenceSteps.size(), static_cast<std::size_t>(levels));
    RunFor(fightSeconds);
    EXPECT_FALSE(HeroTurret().visual->IsActiveSelf());
    EXPECT_EQ(DamageTaken(), 0) << "no gate taken, nothing fired";

    TakePattern(1);
    RunFor(fightSeconds);
    EXPECT_TRUE(HeroTurret().visual->IsActiveSelf());
    const float firstLevel = DamageTaken();
    EXPECT_GT(firstLevel, 0);
    Picture("hero_turret", GetParam());

    Skills().PauseShooting();
    RunFor(fightSeconds);
    // Equality also rules out damage from shots still in flight when the pause began.
    EXPECT_EQ(DamageTaken(), firstLevel) << "paused between fights";
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroTurretTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
