/*
 * Checks weighted random draws and the component that switches objects on by chance. Proportions
 * are measured over many draws from a fixed seed, with a small tolerance. Duplicates, empty lists
 * and chances of 0 and 1 have exact answers.
 */
#include "foundation/random_weighted.h"
#include "foundation/chance_to_enable.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// How often each value came up in many draws.
std::map<char, int> Tally(RandomWeighted<char>& weighted, int draws = 4000) {
    std::map<char, int> tally;
    for (int i = 0; i < draws; ++i) ++tally[weighted.Evaluate()];
    return tally;
}

TEST(RandomWeightedTest, DrawsInProportionAndNeverAWeightOfZero) {
    Random::Seed(3);
    RandomWeighted<char> weighted;
    weighted.Add('a', 3);
    weighted.Add('b', 0);
    weighted.Add('c', 1);
    auto tally = Tally(weighted);
    EXPECT_EQ(tally.count('b'), 0u);
    // The weights are 3, 0 and 1, so 'a' should take 3 / 4 of the draws.
    EXPECT_NEAR(tally['a'] / 4000.0, 0.75, 0.03);

    weighted.SetItemEnabled('a', false);
    EXPECT_EQ(Tally(weighted), (std::map<char, int>{{'c', 4000}}));

    // 'a' keeps its weight of 3 but is still disabled, so 'b' competes only with 'c': 5 / (5 + 1).
    for (auto& item : weighted) item.weight = item.value == 'b' ? 5 : item.weight;
    tally = Tally(weighted);
    EXPECT_NEAR(tally['b'] / 4000.0, 5 / 6.0, 0.03) << "A weight changed through the entries counts at once";
}

TEST(RandomWeightedTest, DuplicatesAndEmptyLists) {
    RandomWeighted<int> weighted;
    // With nothing to draw from, the result is a default value, here 0, and not an error.
    EXPECT_EQ(weighted.Evaluate(), 0);
    EXPECT_THROW(weighted.Add(1, -1), std::invalid_argument);
    EXPECT_EQ(weighted.size(), 0u);

    weighted.Add(7, 2);
    weighted.Add(8, 2);
    weighted.Add(7, 2);
    weighted.SetItemEnabled(7, false);
    EXPECT_TRUE(weighted.begin()->disabled);
    EXPECT_FALSE(std::prev(weighted.end())->disabled) << "Only the first entry of a value changes";

    // Unlike disabling, removal takes both entries of 7, leaving only 8. Once that is disabled
    // too, a draw falls back to 0.
    weighted.Remove(7);
    ASSERT_EQ(weighted.size(), 1u);
    weighted.SetItemEnabled(8, false);
    EXPECT_EQ(weighted.Evaluate(), 0);
}

using ChanceToEnableTest = EngineTest;

TEST_F(ChanceToEnableTest, ChancesOfOneAndZero) {
    SceneObject& always = SceneObject::Create("always");
    SceneObject& never = SceneObject::Create("never");
    always.SetActive(false);
    SceneObject& holder = SceneObject::Create("holder");
    holder.SetActive(false);
    auto& chance = holder.Add<ChanceToEnable>();
    // The entry without an object has a chance of 1, so it would be switched on if it were not
    // passed over.
    chance.objects = {{1, always}, {0, never}, {1, nullptr}};
    holder.SetActive(true);
    EXPECT_TRUE(always.IsActiveSelf());
    EXPECT_FALSE(never.IsActiveSelf());
}

}  // namespace
}  // namespace rm
