/*
 * Draws and takes skills from small pools to pin down which skills may still be offered. A test
 * fills the weighted pool, then Make wires the system to it and listens to what it announces. From
 * there SelectWinnerSkills draws a pair without taking anything, and SelectSkill takes one, which
 * changes later draws. As draws are random, a skill counts as offered when it turns up at least
 * once in a long series, and as shut out when it never does.
 */
#include "run/skills/skill_selection_system.h"

#include <algorithm>
#include <set>

#include "engine/scene/scene_object.h"
#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_config.h"
#include "run/skills/skill_selection_gate.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr int draws = 200;

/// A skill of no particular kind, a benefit or a penalty.
class Plain final : public SkillDefinition {
public:
    Plain(const char* name, bool positive, int appearances = 10) : SkillDefinition(name) {
        isPositive = positive;
        maxAppearences = appearances;
    }
};

/// A run's selection system over a pool that each test fills before making it.
class SkillSelectionSystemTest : public EngineTest {
protected:
    // The object stays off until the config and the list of taken skills are set, so the system is
    // not active without them. The listener is added last, hence announced holds skills taken
    // after Make.
    void Make() {
        SceneObject& root = SceneObject::Create("skill_selection");
        root.SetActive(false);
        system = &root.Add<SkillSelectionSystem>();
        system->config = &config;
        system->selectedSkillData = &taken;
        root.SetActive(true);
        SkillSelectionSystem::OnSelectedSkill.Add(
            system, [this](const std::shared_ptr<SelectedSkill>& entry) { announced.push_back(entry); });
    }
    void Pool(std::initializer_list<SkillDefinition*> skills) {
        for (SkillDefinition* skill : skills) config.skillPoolWeighted.Add(skill, 1);
    }
    /// Every pair drawn in `draws` draws.
    std::vector<std::array<Ref<SkillDefinition>, 2>> Pairs() const {
        std::vector<std::array<Ref<SkillDefinition>, 2>> pairs;
        for (int i = 0; i < draws; ++i) pairs.push_back(system->SelectWinnerSkills());
        return pairs;
    }
    // Draws a fresh series on each call, so the answer reflects the skills taken so far; either
    // place in the pair counts.
    bool Offered(const SkillDefinition& skill) const {
        for (const auto& pair : Pairs()) {
            if (pair[0].Get() == &skill || pair[1].Get() == &skill) return true;
        }
        return false;
    }

    SkillSelectionConfig config{"skill_pool"};
    SelectedSkillData taken{"taken_skills"};
    Ref<SkillSelectionSystem> system;
    // Shares the system's own entries, so a level read here is the level now and not the one at
    // the announcement.
    std::vector<std::shared_ptr<SelectedSkill>> announced;
};

TEST_F(SkillSelectionSystemTest, OffersTwoDifferentSkillsUntilOneIsTakenAsOftenAsItMayAppear) {
    Plain swift{"swift", true, 2}, tough{"tough", true};
    Pool({&swift, &tough});
    Make();
    for (const auto& pair : Pairs()) {
        EXPECT_NE(pair[0], pair[1]);
        EXPECT_TRUE(pair[0] && pair[1]) << "a pool of two always offers both";
    }

    // swift may appear twice: at level 1 it is still drawn, at level 2 it is out and only tough is
    // left to offer.
    system->SelectSkill(&swift);
    EXPECT_TRUE(Offered(swift)) << "once of twice";
    system->SelectSkill(&swift);
    EXPECT_EQ(announced.size(), 2U);
    EXPECT_EQ(announced.back()->Level(), 2);
    EXPECT_EQ(announced[0], announced[1]) << "one entry for the skill, levelled up";
    EXPECT_FALSE(Offered(swift));
    const auto pair = system->SelectWinnerSkills();
    EXPECT_EQ(pair[0].Get(), &tough);
    EXPECT_FALSE(pair[1]) << "the pool ran short: an empty offer";
}

TEST_F(SkillSelectionSystemTest, NeverOffersTwoPenaltiesAndAPenaltyFirstForcesABenefitSecond) {
    Plain slow{"slow", false}, weak{"weak", false}, swift{"swift", true}, tough{"tough", true};
    Pool({&slow, &weak, &swift, &tough});
    Make();
    // Keeps the test from passing by luck: had no draw begun with a penalty, the rule for the
    // second place would not have been tried.
    bool penaltyFirst = false;
    for (const auto& pair : Pairs()) {
        EXPECT_FALSE(!pair[0]->isPositive && !pair[1]->isPositive);
        penaltyFirst = penaltyFirst || !pair[0]->isPositive;
    }
    EXPECT_TRUE(penaltyFirst) << "the draw should have tried it";
}

TEST_F(SkillSelectionSystemTest, EveryTurretPatternRaisesOneSharedEntryByItsDrawnLevels) {
    SkillDefinitionTurretPattern single{"single"}, spread{"spread"};
    for (SkillDefinitionTurretPattern* pattern : {&single, &spread}) {
        pattern->maxAppearences = 4;
        // 2 is the one value to draw, so each taking is worth two levels: 2 after single, 2 + 2 =
        // 4 after spread, which meets the limit of 4.
        pattern->levelUpWeight.Add(2, 1);
        pattern->EvaluateLevelUpTimes();
    }
    Pool({&single, &spread});
    Make();
    system->SelectSkill(&single);
    system->SelectSkill(&spread);
    ASSERT_EQ(taken.GetSelectedSkills().size(), 1U);
    EXPECT_EQ(announced.back()->Level(), 4);
    EXPECT_EQ(announced.back()->Skill().Get(), &single) << "the first pattern taken names the entry";
    EXPECT_FALSE(Offered(spread)) << "the shared level reached the second pattern's limit";
    EXPECT_TRUE(Offered(single)) << "its own entry never reached its limit through its own taking";
}

TEST_F(SkillSelectionSystemTest, AFourthDroneShutsOutEveryOtherDrone) {
    SkillDefinitionDrone drones[5] = {SkillDefinitionDrone{"a"}, SkillDefinitionDrone{"b"}, SkillDefinitionDrone{"c"},
                                      SkillDefinitionDrone{"d"}, SkillDefinitionDrone{"e"}};
    for (SkillDefinitionDrone& drone : drones) {
        drone.maxAppearences = 2;
        config.skillPoolWeighted.Add(&drone, 1);
    }
    Make();
    // Three owned drones leave room for a new one; the fourth closes the list. Taking the first
    // again brings it to its limit of 2 but adds no fifth entry.
    for (int i = 0; i < 3; ++i) system->SelectSkill(&drones[i]);
    EXPECT_TRUE(Offered(drones[4]));
    system->SelectSkill(&drones[3]);
    EXPECT_FALSE(Offered(drones[4]));
    EXPECT_TRUE(Offered(drones[0])) << "an owned drone comes back until its own limit";
    system->SelectSkill(&drones[0]);
    EXPECT_FALSE(Offered(drones[0]));
    EXPECT_EQ(system->DronesSelected().size(), 4U);
}

TEST_F(SkillSelectionSystemTest, TakesWhatAGateAnnouncesAndRefusesNoSkill) {
    Plain swift{"swift", true};
    Pool({&swift});
    Make();
    // Raised on the gate's channel, with no call to SelectSkill, to show that the system listens
    // there by itself.
    SkillSelectionGate::OnSelected.Raise(&swift);
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_EQ(announced[0]->Skill().Get(), &swift);
    EXPECT_THROW(system->SelectSkill(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace rm
