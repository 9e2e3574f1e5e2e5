/*
 * Feeds experience to the hero through the same static events that pick-ups and skill choices
 * raise, and reads the result from the shared level and experience variables. A gain that reaches
 * the requirement raises the level, resets the experience to 0 and sends later gains to a buffer
 * until a transfer releases them. The requirements are 10, 20 and 30, and level 3 is the top.
 */
#include "combat/player/player_experience.h"

#include <memory>

#include "combat/pickups/pick_up_coin.h"
#include "combat/pickups/pick_up_experience.h"
#include "combat/player/player_pick_up.h"
#include "combat_fixture.h"
#include "run/experience/experience_config.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_selection_system.h"

namespace rm {
namespace {

class PlayerExperienceTest : public CombatTest {
protected:
    PlayerExperienceTest() {
        config.levelUpRequirements = {10, 20, 30};
        SceneObject& hero = SceneObject::Create("hero");
        // Kept inactive while the variables are wired, so that the component does not come alive
        // with null pointers.
        hero.SetActive(false);
        experience = &hero.Add<PlayerExperience>();
        experience->experienceConfig = &config;
        experience->currentLevelVariable = &level;
        experience->currentExperienceVariable = &gathered;
        experience->expUpFloatValue = &expUp;
        hero.SetActive(true);
        // Added before the first frame runs, so the reset of the leftover 3 to 0 is counted as a
        // notice too.
        gathered.onValueChanged.Add(this, [this](float) { ++experienceNotices; });
        // Only its worth matters here: it never moves.
        SceneObject& lying = SceneObject::Create("drop");
        lying.SetActive(false);
        drop = &lying.Add<PickUpExperience>();
        RunFrames();
    }

    /// What the hero's pick-up would announce, were a drop to tell it.
    void Collect(int amount) {
        // One drop serves for every amount: its worth is overwritten just before each
        // announcement.
        drop->exp = amount;
        PlayerPickUp::OnPickUpNonProcessable.Raise(Ref<PickUp>(*drop));
    }
    void Take(SkillDefinition& definition) {
        SkillSelectionSystem::OnSelectedSkill.Raise(std::make_shared<SelectedSkill>(&definition));
    }

    ExperienceConfig config{"levels"};
    // Leftovers of an earlier run, 7 here and 3 below, which the component must replace with level
    // 1 and no experience.
    CustomVariables::IntVariable level{"level", 7};
    FloatVariable gathered{"experience", 3};
    SkillDefinitionFloatValue expUp{"exp_up"};
    Ref<PlayerExperience> experience;
    Ref<PickUpExperience> drop;
    int experienceNotices = 0;
};

TEST_F(PlayerExperienceTest, ALevelUpDropsTheRestAndParksLaterGainsUntilTheSceneReleasesThem) {
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(gathered.Value(), 0);
    Collect(8);
    // 8 and 5 make 13 against a requirement of 10: level 2 is reached and the remaining 3 is not
    // carried over.
    Collect(5);
    EXPECT_EQ(level.Value(), 2);
    EXPECT_EQ(gathered.Value(), 0) << "the 3 beyond the requirement are lost";
    EXPECT_EQ(experienceNotices, 2) << "the start and the 8: the bar is not told of the quiet reset";
    EXPECT_TRUE(experience->IsRedirectingExpToBuffer());

    Collect(7);
    EXPECT_EQ(gathered.Value(), 0);
    EXPECT_EQ(experience->ExpBuffer(), 7);
    // The transfer moves the parked 7 across and ends the redirecting, so a second call finds
    // nothing and returns false.
    EXPECT_TRUE(experience->TryTransferExpFromBufferToCurrent());
    EXPECT_EQ(gathered.Value(), 7);
    EXPECT_FALSE(experience->IsRedirectingExpToBuffer());
    EXPECT_FALSE(experience->TryTransferExpFromBufferToCurrent()) << "nothing parked any more";

    auto& coin = SceneObject::Create("coin").Add<PickUpCoin>();
    PlayerPickUp::OnPickUpNonProcessable.Raise(Ref<PickUp>(coin));
    EXPECT_EQ(gathered.Value(), 7) << "a coin is worth no experience";
}

TEST_F(PlayerExperienceTest, OnlyTheAuthoredExperienceSkillRaisesLaterGains) {
    SkillDefinitionFloatValue other{"other"};
    other.value = 3;
    expUp.value = 0.5f;
    Take(expUp);
    Take(other);
    Collect(4);
    // 4 raised by half is 6; had the other skill's 3 counted as well, the gain would be larger.
    EXPECT_EQ(gathered.Value(), 6);
}

TEST_F(PlayerExperienceTest, TheTopLevelTakesNothing) {
    Collect(10);
    // After the first level-up Collect would merely park the gain, so the 20 that level 2 asks for
    // is applied directly.
    experience->ApplyExp(2, 20);
    ASSERT_EQ(level.Value(), 3);
    // 100 is well past the last requirement of 30, yet at the top level it neither counts nor is
    // parked.
    Collect(100);
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(experience->ExpBuffer(), 0);
    EXPECT_FALSE(experience->TryTransferExpFromBufferToCurrent());
}

TEST_F(PlayerExperienceTest, HalfAPointParkedIsNotReleased) {
    Collect(10);
    expUp.value = -0.5f;
    Take(expUp);
    // A value of -0.5 halves the gain, so 0.5 is parked. That is less than a whole point, so the
    // transfer refuses and later gains go on being parked.
    Collect(1);
    EXPECT_FALSE(experience->TryTransferExpFromBufferToCurrent());
    EXPECT_TRUE(experience->IsRedirectingExpToBuffer());
}

}  // namespace
}  // namespace rm
