/*
 * Drives the experience bar through two plain variables, a level and an experience count, and
 * reads back its fill, flash and level-up animation. The bar divides the count by the current
 * level's entry in a shared requirements table, which the fixture replaces with small numbers and
 * puts back afterwards. A separate test covers reading that table from JSON.
 */
#include "content/gameplay/experience_bar.h"
#include "engine/anim/animator.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "gameplay_fixture.h"
#include "run/experience/experience_config.h"
#include "runui/hud/experience_ui.h"

namespace rm {
namespace {

constexpr double levelUpSeconds = 1;

/// The shipped experience bar on a canvas over the fight world, on a table of 10, 20 and 40.
class ExperienceBarTest : public GameplayTest, public testing::WithParamInterface<int> {
protected:
    ExperienceBarTest() : GameplayTest(defaultEnemyHealth, Vec2Int{1080, GetParam()}) {
        // The table is shared beyond this test, so the destructor restores this copy; otherwise
        // later tests would run on 10, 20 and 40.
        kept = RunLevels().levelUpRequirements;
        RunLevels().levelUpRequirements = {10, 20, 40};
        SceneObject& root = SceneObject::Create("run_canvas");
        // Inactive while it is put together, so the canvas and bar come alive with their parts in
        // place.
        root.SetActive(false);
        const Builder canvas = Builder(root).Size({1, 1});
        canvas.Add<Canvas>();
        bar = &BuildExperienceBar(canvas, {level, experience});
        root.SetActive(true);
        RunFrames();
    }
    ~ExperienceBarTest() override { RunLevels().levelUpRequirements = kept; }

    float Fill() const { return bar->fillbar->fillAmount; }

    std::vector<std::int32_t> kept;
    CustomVariables::IntVariable level{"hero level", 1};
    FloatVariable experience{"hero experience"};
    Ref<ExperienceUI> bar;
};

TEST_P(ExperienceBarTest, FillsTowardsTheLevelsNeedAndFillsUpAtALevelUp) {
    experience.SetValue(5);
    // Level 1 needs 10, so 5 fills half.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FLOAT_EQ(bar->fillbarBlink->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(bar->fillbarBlink->color.a, 1) << "a flash at every gain";
    RunFor(ExperienceUI::flashSeconds);
    EXPECT_FLOAT_EQ(bar->fillbarBlink->color.a, 0);
    Picture("experience_bar", GetParam());

    // The hero's experience raises the level first, then quietly starts the next level's count.
    level.SetValue(2);
    // The count still stands at 5, which would be 5 / 20 at level 2, but a level-up shows the bar
    // full first.
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(bar->levelText->Content(), "2");
    EXPECT_TRUE(bar->levelUpAnimator->IsEnabled());
    RunFor(levelUpSeconds);
    EXPECT_FALSE(bar->levelUpAnimator->IsEnabled()) << "the animation ends itself, ready for the next";
    experience.SetValue(5);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);

    level.SetValue(3);
    experience.SetValue(10);
    // Level 3 uses the third entry: 10 / 40.
    EXPECT_FLOAT_EQ(Fill(), 0.25f) << "the top level divides by the last entry";
}

INSTANTIATE_TEST_SUITE_P(Screens, ExperienceBarTest, testing::Values(1920, 2520));

TEST(ExperienceConfigTest, ReadsATableOfPositiveNeedsAndRefusesAnyOther) {
    ExperienceConfig levels{"levels"};
    levels.Read(JsonNode::Parse(R"([10, 20, 40])", "levels.json"));
    // Levels count from one, so level 2 reads the second entry, and the top level equals the
    // table's size.
    EXPECT_EQ(levels.GetExperienceAtLevel(2), 20);
    EXPECT_TRUE(levels.IsAtMaxLevel(3));
    EXPECT_FALSE(levels.IsAtMaxLevel(2));
    // An empty table, a zero, a negative and an object in place of a list. The two middle ones
    // open with a valid 10, so a table must be checked to its end before it replaces the old one.
    for (const char* wrong : {"[]", "[10, 0]", "[10, -5]", "{}"}) {
        EXPECT_THROW(levels.Read(JsonNode::Parse(wrong, "levels.json")), DataError) << wrong;
        EXPECT_EQ(levels.levelUpRequirements.size(), 3U) << "the old table stays";
    }
}

}  // namespace
}  // namespace rm
