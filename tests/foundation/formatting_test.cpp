/*
 * Pins down the text given to abbreviated numbers, percentages and collections, along with
 * proportions and shuffling. Most tests run tables of inputs and expected results, chosen where
 * rounding or a unit boundary changes the outcome. Integers and floats have separate tables
 * because the formatter treats their digits differently.
 */
#include "foundation/helpers.h"
#include "foundation/number_abbreviation_formatter.h"
#include "support/engine_test.h"

namespace rm {
namespace {

TEST(NumberAbbreviationFormatterTest, WholeNumbersRound) {
    // Below 10000, negatives included, the number is printed in full; above that it is rounded to
    // four digits. 999999 stays in thousands as 1000K, while 999999999, which a float holds as
    // 1000000000, gives 1B.
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},     {10000, "10K"},     {12345, "12.35K"},   {99999, "100K"},   {100000, "100K"},
        {999999, "1000K"},  {1250000, "1.25M"}, {12500000, "12.5M"}, {999999999, "1B"}, {2000000000, "2B"},
        {-50000, "-50000"}, {123456, "123.5K"}, {10115, "10.12K"},  // 10.115 as a float prints from its seven digits
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberAbbreviationFormatter::Format(number), text) << number;
}

TEST(NumberAbbreviationFormatterTest, FloatsKeepThreeDigits) {
    // Abbreviated floats are cut, not rounded: 999999 gives 999K and 45678901 gives 45.6M. Below
    // 10000 a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const std::pair<float, const char*> cases[] = {
        {9999.5f, "10000"}, {2.5f, "2"},        {3.5f, "4"},       {12345, "12.3K"},   {123456, "123K"},
        {999999, "999K"},   {1234567, "1.23M"}, {2.5e12f, "2.5T"}, {-75000, "-75000"}, {45678901, "45.6M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberAbbreviationFormatter::Format(number), text) << number;
}

TEST(HelpersTest, FormatsPercentages) {
    // At most two decimals are kept and trailing zeros are dropped.
    const std::pair<double, const char*> cases[] = {
        {1, "100%"}, {0.5, "50%"}, {0.333333, "33.33%"}, {0.25, "25%"}, {0.0005, "0.05%"}};
    for (const auto& [fraction, text] : cases) EXPECT_EQ(Helpers::FormatPercentage(fraction), text) << fraction;
}

TEST(HelpersTest, SolvesProportionsButNotByZero) {
    // 4 is to 10 as 6 is to 15, from 10 * 6 / 4. The first argument is the divisor, so zero there
    // throws.
    EXPECT_FLOAT_EQ(Helpers::SolveProportion(4, 10, 6), 15);
    EXPECT_THROW(Helpers::SolveProportion(0, 1, 1), std::domain_error);
}

TEST(HelpersTest, ShufflesOnlyWhatItIsAllowedTo) {
    // A fixed seed makes the order repeatable, so the check that it changed cannot fail by chance.
    Random::Seed(7);
    const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7};

    std::vector<int> all = sorted;
    Helpers::InPlaceShuffle(all);
    EXPECT_NE(all, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(all, sorted));

    std::vector<int> headOnly = sorted;
    // -1 sets no limit on the swaps, and 3 keeps the last three items in place.
    Helpers::InPlaceShuffle(headOnly, -1, 3);
    EXPECT_EQ(std::vector(headOnly.end() - 3, headOnly.end()), std::vector(sorted.end() - 3, sorted.end()));

    std::vector<int> oneSwap = sorted;
    Helpers::InPlaceShuffle(oneSwap, 1);
    int moved = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) moved += oneSwap[i] != sorted[i];
    // One swap moves two items, or none if an item is swapped with itself.
    EXPECT_LE(moved, 2);

    // Keeping 7 of 8 leaves a single item with nothing to swap with; 8 leaves none, and 20 is more
    // than the list holds.
    for (int tail : {7, 8, 20}) {
        std::vector<int> kept = sorted;
        Helpers::InPlaceShuffle(kept, -1, tail);
        EXPECT_EQ(kept, sorted) << tail;
    }
    std::vector<int> empty;
    Helpers::InPlaceShuffle(empty);
}

TEST(HelpersTest, PrintsCollections) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<int> none;
    const auto text = [](int n) { return std::to_string(n); };
    EXPECT_EQ(Helpers::PrintCollection(&numbers, text), "1, 2, 3");
    EXPECT_EQ(Helpers::PrintCollection(&none, text), "The collection has no items");
    // The collection is passed by pointer so that null and empty read differently. Its type is
    // spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_EQ(Helpers::PrintCollection<std::vector<int>>(nullptr, text), "The collection is null");
}

}  // namespace
}  // namespace rm
