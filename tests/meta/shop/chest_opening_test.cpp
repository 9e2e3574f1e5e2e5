/*
 * Checks how opening a chest splits its draws between the chest's own table and its milestones.
 * Each case builds a configuration, starting counters and a table with fixed contents, so that the
 * grant can be read as a count of draws. One call to ChestOpening::Roll gives the result; the
 * assertions compare its rolls, grant and progress with the case, then look at the inputs again.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "meta/shop/chest_opening.h"

namespace rm {
namespace {

using ServerResponseModel::ChestConfiguration;
using ServerResponseModel::ChestsMilestonesProgress;

const std::string chest = "chest_t3";

/// A table that pays `amount` of `code` on every draw, and a coin once a request whatever the draws.
Reward Paying(const std::string& code, int amount, bool guaranteedCoin) {
    Reward reward;
    if (guaranteedCoin) reward.guaranteed.virtualCurrencies.Add("SC", RewardRangeInt{1, 1, 1});
    RewardContents entry;
    entry.virtualCurrencies.Add(code, RewardRangeInt{amount, amount, 1});
    // The sole entry, so a draw has no other outcome and the amount won tells how many draws were
    // made.
    entry.weight = 1;
    reward.weighted.push_back(entry);
    reward.maxRolls = 1;
    return reward;
}

/// A milestone's reward: one of its own currency, guaranteed.
Reward MilestonePrize(const std::string& code) {
    Reward reward;
    reward.guaranteed.virtualCurrencies.Add(code, RewardRangeInt{1, 1, 1});
    return reward;
}

struct Milestone {
    std::string id;
    int required;
    int progress;
};

struct Case {
    const char* name;
    int openings;
    std::vector<Milestone> milestones;
    /// Draws of the chest's own table, which each pay one "HC".
    int normalRolls;
    /// The counters afterwards, in the milestones' order.
    std::vector<int> progressAfter;
    /// The milestones that paid, each with its own currency.
    std::vector<std::string> paid;
};

class ChestOpeningTest : public testing::TestWithParam<Case> {
protected:
    // The item database is shared static state. The tables here hold only currencies, so an empty
    // one is enough.
    ChestOpeningTest() { RewardSystem::SetItemDatabase({}); }
};

TEST_P(ChestOpeningTest, EachReachedMilestonePaysOnceInPlaceOfANormalRoll) {
    const Case& test = GetParam();
    ChestConfiguration config;
    ChestsMilestonesProgress progress;
    for (const Milestone& milestone : test.milestones) {
        config.milestones.Add(milestone.id, {milestone.required, MilestonePrize(milestone.id)});
        progress.chestMilestones[chest][milestone.id] = milestone.progress;
    }
    // Not const, because Roll works on the table's limits; they are compared with their starting
    // values at the end.
    Reward reward = Paying("HC", 1, true);
    const ChestsMilestonesProgress before = progress;

    const ChestOpening opening = ChestOpening::Roll(chest, config, reward, test.openings, progress);

    EXPECT_EQ(opening.NormalRolls(), test.normalRolls);
    EXPECT_EQ(opening.Grant().virtualCurrencies.GetOrDefault("HC"), test.normalRolls);
    // With no normal roll the chest's own table is left out altogether, so its guaranteed coin is
    // missing too.
    EXPECT_EQ(opening.Grant().virtualCurrencies.GetOrDefault("SC"), test.normalRolls > 0 ? 1 : 0)
        << "the chest's guaranteed contents come once a request";
    for (std::size_t i = 0; i < test.milestones.size(); ++i) {
        const std::string& id = test.milestones[i].id;
        EXPECT_EQ(opening.Progress().GetMilestoneProgress(chest, id), test.progressAfter[i]) << id;
        const bool paid = std::ranges::find(test.paid, id) != test.paid.end();
        EXPECT_EQ(opening.Grant().virtualCurrencies.GetOrDefault(id), paid ? 1 : 0) << id;
    }
    EXPECT_EQ(reward.maxRolls, 1) << "the table's own limits come back";
    EXPECT_EQ(reward.maxRepeatRolls, 0);
    EXPECT_EQ(progress.chestMilestones, before.chestMilestones) << "rolling leaves the counters it was given alone";
}

// A milestone reached takes the place of one roll and its counter keeps the remainder. From 7,
// five openings make 12, past 10: counter 2, and 5 - 1 = 4 rolls. From 0 with 3 required, ten
// openings pass 3, 6 and 9 but pay once: 9 rolls, counter 1. Two milestones in a single opening
// leave 0 rolls, not -1. A requirement of 0 just counts up: 5 + 4 = 9.
INSTANTIATE_TEST_SUITE_P(
    Requests, ChestOpeningTest,
    testing::Values(
        Case{"FiveKeysReachTheTenth", 5, {{"t3_10", 10, 7}}, 4, {2}, {"t3_10"}},
        Case{"TenOpeningsPassThreeSeveralTimes", 10, {{"t3_3", 3, 0}}, 9, {1}, {"t3_3"}},
        Case{"ARequirementOfNoneNeverPays", 4, {{"never", 0, 5}}, 4, {9}, {}},
        Case{"TwoMilestonesInOneOpening", 1, {{"a", 10, 9}, {"b", 50, 49}}, 0, {0, 0}, {"a", "b"}},
        Case{"TenGoldChestsReachBoth", 10, {{"t3_10", 10, 5}, {"t3_50", 50, 45}}, 8, {5, 5}, {"t3_10", "t3_50"}},
        Case{"NoMilestoneReached", 1, {{"t3_10", 10, 0}}, 1, {1}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ChestOpeningWithoutMilestones, RollsEveryOpeningAndKeepsNoCounter) {
    RewardSystem::SetItemDatabase({});
    Reward reward = Paying("HC", 2, false);
    const ChestOpening opening = ChestOpening::Roll(chest, ChestConfiguration{}, reward, 3, {});
    // Three openings of 2 each: with no milestone configured, no roll is replaced.
    EXPECT_EQ(opening.Grant().virtualCurrencies.GetOrDefault("HC"), 6);
    EXPECT_TRUE(opening.Progress().chestMilestones.empty());
}

}  // namespace
}  // namespace rm
