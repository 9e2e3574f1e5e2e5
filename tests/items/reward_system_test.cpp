/*
 * Checks how reward tables are rolled, merged and built from their authored form. Most tests write
 * a table as JSON, pass it to RewardSystem::Grant and inspect the granted amounts by id. Item sets
 * choose from a static database that the fixture fills with three tagged items. Where the outcome
 * is random, the tests repeat the grant and check the values seen, a share within a tolerance, or
 * a property that must hold for each result.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "items/authored_reward.h"
#include "items/record_json.ipp"
#include "items/reward_system.h"

namespace rm {

/// Tags that item sets choose by.
class TaggedItem final : public IItem {
public:
    // The tier is the single tag an item carries; the item sets in the tables below select by it.
    TaggedItem(std::string id, std::string tier) : id(std::move(id)) { sets["tier"].Add(std::move(tier)); }
    const std::string& ID() const override { return id; }
    const OrderedMap<std::string, OrderedSet<std::string>>& Sets() const override { return sets; }

private:
    std::string id;
    OrderedMap<std::string, OrderedSet<std::string>> sets;
};

class RewardSystemTest : public testing::Test {
protected:
    // Enough draws to see each possible amount: with five equally likely values, the chance of
    // missing a given one is 0.8 to the power of 400, practically zero.
    static constexpr int draws = 400;

    RewardSystemTest() {
        // Random and the item database are shared static state, so both are set anew before each
        // test; the fixed seed makes the sampled checks repeatable.
        Random::Seed(7);
        RewardSystem::SetItemDatabase({&scrap, &bolt, &gem});
    }

    static int Amount(int min, int max, int multiple) { return RewardSystem::GetRandomAmount(min, max, multiple); }
    static std::set<int> Amounts(int min, int max, int multiple) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) seen.insert(Amount(min, max, multiple));
        return seen;
    }
    static Reward Table(std::string_view json) { return RecordJson::FromText<Reward>(json); }

    TaggedItem scrap{"scrap", "t1"};
    TaggedItem bolt{"bolt", "t1"};
    TaggedItem gem{"gem", "t2"};
};

TEST_F(RewardSystemTest, AmountsAreEvenlyDrawnMultiplesWithinTheRange) {
    struct Case {
        int min, max, multiple;
        std::set<int> amounts;
    };
    // The bounds are turned into multiples first, with halves rounded to even, and the draw is
    // scaled back. For 10..35 by 10 the upper bound 3.5 becomes 4, so 40 can come out although it
    // exceeds 35. For 15..12 the bounds become 2 and 1, which is inverted, so the result is 20. A
    // range of 0..0 gives 1, while negative bounds are kept.
    for (const Case& c : {
             Case{0, 0, 0, {1}}, Case{0, 5, 1, {1, 2, 3, 4, 5}},
             Case{10, 25, 10, {10, 20}},  // 2.5 rounds to the even 2.
             Case{10, 35, 10, {10, 20, 30, 40}}, Case{15, 12, 10, {20}},
             Case{-3, -5, 1, {-3}},  // Inverted: the lower bound.
         }) {
        EXPECT_EQ(Amounts(c.min, c.max, c.multiple), c.amounts) << c.min << ".." << c.max << " by " << c.multiple;
    }
}

TEST_F(RewardSystemTest, WeightedEntriesRepeatAtMostTheirAllowanceAndLostRollsStayLost) {
    // The table sets no repeat allowance, and by default an entry is granted once. A roll that
    // lands on a used entry is lost, not drawn again: three rolls on scrap give one item, while
    // scrap, bolt, scrap give two.
    Reward table = Table(R"({"weighted":[{"items":{"scrap":{"min":1,"max":1}},"weight":1},
                                         {"items":{"bolt":{"min":1,"max":1}},"weight":1}],"maxRolls":3})");
    std::set<std::size_t> sizes;
    for (int i = 0; i < draws; ++i) {
        const auto result = RewardSystem::Grant(table);
        for (const auto& [id, amount] : result.items) EXPECT_EQ(amount, 1) << id;
        sizes.insert(result.items.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));

    // The weights add up to 30 of a stated total of 100, so 70 in 100 rolls hit no entry and the
    // grant is empty. Over 2000 grants the standard deviation is about 0.01, well inside the
    // tolerance of 0.05.
    Reward sparse = Table(R"({"weighted":[{"items":{"scrap":{}},"weight":10},{"items":{"bolt":{}},"weight":20}],
                              "maxRolls":0,"maxRepeatRolls":-2,"totalWeight":100})");
    int empty = 0;
    for (int i = 0; i < draws * 5; ++i) empty += RewardSystem::Grant(sparse).items.empty();
    EXPECT_NEAR(empty / double(draws * 5), 0.7, 0.05);
    // Grant writes its corrected limits back into the table it is given: at least one roll, and no
    // negative repeat allowance.
    EXPECT_EQ(sparse.maxRolls, 1);
    EXPECT_EQ(sparse.maxRepeatRolls, 0);
}

TEST_F(RewardSystemTest, GuaranteedContentsAddItemsCurrenciesAndEnergies) {
    Reward table = Table(R"({"guaranteed":{"items":{"scrap":{"min":2,"max":2}},
        "virtualCurrencies":{"SC":{"min":50,"max":50}},"energies":{"EN":{"min":5,"max":5}}}})");
    const auto result = RewardSystem::Grant(table);
    EXPECT_EQ(result.items, (OrderedMap<std::string, int>{{"scrap", 2}}));
    EXPECT_EQ(result.virtualCurrencies, (OrderedMap<std::string, int>{{"SC", 50}}));
    EXPECT_EQ(result.energies, (OrderedMap<std::string, int>{{"EN", 5}}));
}

TEST_F(RewardSystemTest, AnItemSetSpreadsItsAmountInStepsOverFewItems) {
    // A quarter of 10 is 2.5, which becomes a step of 3, so the amount is handed out as 3, 3, 3
    // and 1. Splits such as 10, 9 + 1, 7 + 3 or 6 + 4 are possible, and each part leaves 0 or 1
    // when divided by 3. All three items match, yet at most two may share the amount.
    Reward table = Table(R"({"guaranteed":{"itemSets":[{"sets":{"tier":["t1","t2"]},"min":10,"max":10,
                                                       "maxDistinctItems":2,"amountStepRatio":0.25}]}})");
    for (int i = 0; i < 50; ++i) {
        const auto result = RewardSystem::Grant(table);
        int total = 0;
        for (const auto& [id, amount] : result.items) {
            total += amount;
            EXPECT_LE(amount % 3, 1) << id << " " << amount;
        }
        EXPECT_EQ(total, 10);
        EXPECT_LE(result.items.size(), 2u);
    }
    // A set that matches no item grants nothing and raises no error, however large its amount.
    Reward none = Table(R"({"guaranteed":{"itemSets":[{"sets":{"tier":["t9"]},"min":1000,"max":1000}]}})");
    EXPECT_TRUE(RewardSystem::Grant(none).items.empty());
    Reward gems = Table(R"({"guaranteed":{"itemSets":[{"sets":{"tier":["t2"]},"min":6,"max":6}]}})");
    EXPECT_EQ(RewardSystem::Grant(gems).items, (OrderedMap<std::string, int>{{"gem", 6}}));
}

// Merge changes its first argument and returns that same pointer; with a null first argument the
// result carries the second's currencies.
TEST_F(RewardSystemTest, MergingAddsIntoTheFirstResultAndRefusesModifiers) {
    auto first = std::make_shared<RewardSystem::GrantResult>();
    first->virtualCurrencies = {{"SC", 50}, {"HC", 5}};
    auto second = std::make_shared<RewardSystem::GrantResult>();
    second->virtualCurrencies = {{"SC", 100}};
    const auto merged = RewardSystem::Merge(first, second);
    EXPECT_EQ(merged, first);
    EXPECT_EQ(first->virtualCurrencies, (OrderedMap<std::string, int>{{"SC", 150}, {"HC", 5}}));
    EXPECT_EQ(RewardSystem::Merge(nullptr, second)->virtualCurrencies, second->virtualCurrencies);

    // SC already stands at 150, so this sum would overflow and is held at the largest int. The
    // last check shows that the currencies are added before the modifiers are refused: after the
    // exception, the first result has already changed.
    second->virtualCurrencies = {{"SC", std::numeric_limits<int>::max()}};
    second->modifiers.emplace_back();
    EXPECT_THROW(RewardSystem::Merge(first, second), std::logic_error);
    EXPECT_EQ(first->virtualCurrencies.At("SC"), std::numeric_limits<int>::max());
}

TEST(AuthoredReward, EntriesThatGiveNothingAreDroppedWithTheirWeight) {
    AuthoredReward authored;
    authored.maxRolls = 2;
    // Two entries share the id SC. The later one replaces the earlier, so the minimum is 30 and
    // the ranges are not added.
    authored.guaranteed.virtualCurrencies = {{"SC", {10, 20, 5}}, {"SC", {30, 40, 5}}};
    AuthoredRewardContents blank;
    // This entry has weight but no contents. Dropping it and leaving totalWeight unset means its
    // 90 does not survive as a chance of getting nothing: the remaining weight is bolt's 10.
    blank.weight = 90;
    AuthoredRewardContents bolt;
    bolt.weight = 10;
    bolt.items = {{"bolt", 1, 2, 1}};
    bolt.itemSets = {{{{"tier", {"t1"}}}, 3, 3, 1, 0, 0.5f}};
    authored.weighted = {blank, bolt};

    const Reward reward = authored.ToReward();
    EXPECT_FALSE(reward.totalWeight.has_value());
    EXPECT_EQ(reward.maxRolls, 2);
    ASSERT_EQ(reward.weighted.size(), 1u);
    EXPECT_EQ(reward.weighted[0].weight, 10);
    EXPECT_EQ(reward.weighted[0].items.At("bolt").max, 2);
    EXPECT_TRUE(reward.weighted[0].itemSets[0].sets.At("tier").Contains("t1"));
    EXPECT_EQ(reward.guaranteed.virtualCurrencies.At("SC").min, 30);
    EXPECT_TRUE(reward.guaranteed.items.empty());
}

}  // namespace rm
