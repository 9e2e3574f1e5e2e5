/*
 * Checks that the day cycle's JSON is read into its stages in order, and that a mistake in it
 * raises a DataError naming both the field and the file. The tests share one sound text, which the
 * second test spoils in one place at a time.
 */
#include "content/gameplay/day_cycle.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/assets/json_node.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;

constexpr std::string_view where = "data/day_cycle.json";
constexpr std::string_view sound = R"({
    "stageSeconds": 6,
    "colors": {"morning": "#ffd9a01a", "afternoon": "#ffffff00", "evening": "#ff8a4a33", "dawn": "#2a2f6e66"},
    "handOvers": {"Morning": [30, 70], "Afternoon": [40, 60], "Evening": [30, 70], "Night": [1, 1]}
})";

TEST(DayCycleFileTest, EveryStageHandsOverOnceWithinItsRange) {
    const DayCycleBalance balance = ReadDayCycle(JsonNode::Parse(sound, where));
    EXPECT_EQ(balance.stageSeconds, 6);
    EXPECT_EQ(balance.dawnColor, *Color::Parse("#2a2f6e66"));
    std::vector<std::string> ids;
    for (const DayStageBorrower& point : balance.handOvers) {
        ids.push_back(point.id);
        EXPECT_TRUE(point.manualDayStage) << "each stage's event is handed over in that stage";
    }
    // The order is that of the day, so the indexes below hold: 1 is the afternoon with its 40 to
    // 60, 3 is the night.
    EXPECT_THAT(ids, testing::ElementsAre("morning", "afternoon", "evening", "night"));
    EXPECT_EQ(balance.handOvers[1].dayStagePercentageMinMax.min, 40);
    EXPECT_EQ(balance.handOvers[3].dayStage, DayStage::Night);

    EXPECT_NO_THROW(DayCycleValues()) << "the shipped file keeps the rules";
}

TEST(DayCycleFileTest, MistakesAreReportedWithTheirField) {
    // Each case holds the text to replace, its replacement and a part of the expected message. The
    // first must match sound letter for letter, so a change there has to be made here too. An end
    // at 0 or 100 fails, and so does 60 before 40, while an equal pair such as [1, 1] is accepted.
    const std::vector<std::array<std::string_view, 3>> cases{
        {R"("stageSeconds": 6)", R"("stageSeconds": 0)", "stageSeconds: must be above 0"},
        {R"("dawn": "#2a2f6e66")", R"("dawn": "navy")", "colors.dawn: expected a colour"},
        // A stage's first and last percent come while its sequence starts and ends, where a pause does not hold.
        {R"("Night": [1, 1])", R"("Night": [0, 1])", "handOvers.Night: expected two percents from 1 to 99"},
        {R"("Evening": [30, 70])", R"("Evening": [30, 100])", "handOvers.Evening: expected two percents"},
        {R"("Afternoon": [40, 60])", R"("Afternoon": [60, 40])", "handOvers.Afternoon: expected two percents"},
        {R"("Morning": [30, 70])", R"("Morning": 30)", "handOvers.Morning: expected the earliest and the latest"},
        {R"(, "Night": [1, 1])", "", "handOvers: expected Morning, Afternoon, Evening and Night"},
        {R"("Night": [1, 1])", R"("Dusk": [1, 1])", "handOvers"},
    };
    // A missing error is recorded and the loop goes on to the next case; an exception other than
    // DataError ends the test as failed.
    for (const auto& [from, to, message] : cases) {
        try {
            ReadDayCycle(JsonNode::Parse(Replaced(sound, from, to), where));
            ADD_FAILURE() << "no error for " << to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << to;
            EXPECT_THAT(error.what(), HasSubstr(where)) << to;
        }
    }
}

}  // namespace
}  // namespace rm
