/*
 * Checks how a DayCycleHandler prepares its points of the day and when it hands the cycle over at
 * them. Ids are repaired as the component wakes; Initialize then settles each point's stage and
 * percent and sorts the list. After that, Report feeds single moments to the handler through a
 * cycle that stands still, and the fixture's callback notes the id of each point handed over and
 * pauses the cycle.
 */
#include "run/day_cycle_handler.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/i_day_night_cycle_control.h"
#include "support/engine_test.h"
#include "support/still_cycle.h"

namespace rm {
namespace {

using testing::ElementsAre;

// A point whose stage is fixed by hand. Equal `min` and `max` leave nothing to chance in its
// percent either.
DayStageBorrower Manual(std::string id, DayStage stage, int min, int max) {
    return {.id = std::move(id), .manualDayStage = true, .dayStage = stage, .dayStagePercentageMinMax = {min, max}};
}

class DayCycleHandlerTest : public EngineTest {
protected:
    // Unloads while `cycle` and `handedOver` still exist, as the handlers' callbacks capture this
    // fixture.
    ~DayCycleHandlerTest() override { UnloadEveryScene(); }

    DayCycleHandler& MakeHandler(std::vector<DayStageBorrower> borrowers) {
        // Authored before it is created, as a template would.
        SceneObject& object = SceneObject::Create("handler");
        object.SetActive(false);
        auto& made = object.Add<DayCycleHandler>();
        made.dayStageBorrower = std::move(borrowers);
        // Waking is what lets the component see the finished list. The test of ids relies on it,
        // as it never calls Initialize.
        object.SetActive(true);
        made.OnDayStageBorrowed.Add(this, [this](const std::string& id, IDayNightCycleControl& control) {
            handedOver.push_back(id);
            control.PauseCycle();
        });
        return made;
    }

    // Calls the handler directly, so a cycle paused by an earlier handover does not hold back
    // later reports.
    void Report(DayCycleHandler& handler, DayStage stage, int percent) {
        cycle.stage = stage;
        cycle.percent = percent;
        handler.HandleDayStage(cycle);
    }

    StillCycle cycle;
    std::vector<std::string> handedOver;
};

TEST_F(DayCycleHandlerTest, DrawnPositionsStayWithinTheDayAndComeInOrder) {
    Random::Seed(11);
    struct Case {
        DayStageBorrower borrower;
        int lowest;
        int highest;
    };
    // Percents outside the day are pulled to its edge: 95 to 120 never gives more than 100, and
    // -10 to -5 always gives 0. Both ends of a range can be drawn.
    const std::vector<Case> cases{
        {Manual("late", DayStage::Night, 95, 120), 95, 100},
        {Manual("early", DayStage::Night, -10, -5), 0, 0},
        {Manual("fixed", DayStage::Night, 1, 1), 1, 1},
        {Manual("drawn", DayStage::Night, 30, 70), 30, 70},
    };
    for (const Case& test : cases) {
        std::vector<int> seen;
        // Both ends must turn up at least once. With 41 even chances from 30 to 70, 200 draws miss
        // a given end about 0.7% of the time, and the fixed seed keeps the outcome the same on
        // every run.
        for (int i = 0; i < 200; ++i) {
            DayCycleHandler& handler = MakeHandler({test.borrower});
            handler.Initialize();
            seen.push_back(handler.dayStageBorrower[0].resolvedPercentage);
            EXPECT_EQ(handler.dayStageBorrower[0].dayStage, DayStage::Night) << "a manual point keeps its stage";
        }
        EXPECT_EQ(*std::ranges::min_element(seen), test.lowest) << test.borrower.id;
        EXPECT_EQ(*std::ranges::max_element(seen), test.highest) << test.borrower.id;
    }

    // Stages drawn per run fall on Morning to Evening, all three of them, never on Night.
    std::vector<int> stages(5);
    for (int i = 0; i < 300; ++i) {
        DayStageBorrower free = Manual("free", DayStage::Night, 50, 50);
        free.manualDayStage = false;
        DayCycleHandler& handler = MakeHandler({free});
        handler.Initialize();
        ++stages[static_cast<int>(handler.dayStageBorrower[0].dayStage)];
    }
    EXPECT_EQ(stages[0] + stages[4], 0);
    // The product is above zero only if each of the three stages was drawn at least once.
    EXPECT_GT(stages[1] * stages[2] * stages[3], 0);
}

TEST_F(DayCycleHandlerTest, PointsAreSortedByStageThenPercentKeepingTheAuthoredOrderAmongEquals) {
    DayCycleHandler& handler =
        MakeHandler({Manual("night", DayStage::Night, 1, 1), Manual("evening", DayStage::Evening, 40, 40),
                     Manual("late morning", DayStage::Morning, 60, 60), Manual("morning a", DayStage::Morning, 30, 30),
                     Manual("morning b", DayStage::Morning, 30, 30)});
    // Stage counts before percent: "night" at 1 comes after "evening" at 40. The two mornings at
    // 30 tie and must keep their authored order.
    handler.Initialize();
    std::vector<std::string> order;
    for (const DayStageBorrower& borrower : handler.dayStageBorrower) order.push_back(borrower.id);
    EXPECT_THAT(order, ElementsAre("morning a", "morning b", "late morning", "evening", "night"));
}

TEST_F(DayCycleHandlerTest, HandsOverOnlyTheNextPointAtItsExactMomentUntilTheDayIsReset) {
    DayCycleHandler& handler =
        MakeHandler({Manual("morning", DayStage::Morning, 40, 40), Manual("evening", DayStage::Evening, 50, 50)});
    handler.Initialize();

    Report(handler, DayStage::Evening, 50);  // Not the next point yet.
    Report(handler, DayStage::Morning, 39);
    Report(handler, DayStage::Morning, 40);
    // Shows that the callback was given the very cycle that was reported.
    EXPECT_TRUE(cycle.paused);
    Report(handler, DayStage::Morning, 40);  // Once only.
    Report(handler, DayStage::Evening, 50);
    Report(handler, DayStage::Morning, 40);  // The day's points are spent.
    EXPECT_THAT(handedOver, ElementsAre("morning", "evening"));

    // Goes back to the first point without another Initialize, so the morning can be handed over
    // again.
    handler.ResetProcessing();
    Report(handler, DayStage::Morning, 40);
    EXPECT_THAT(handedOver, ElementsAre("morning", "evening", "morning"));
}

TEST_F(DayCycleHandlerTest, MissingAndRepeatedIdsAreReplacedWithAWarning) {
    std::vector<std::string> warnings;
    Log::OnWritten.Add(this, [&warnings](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) warnings.push_back(message);
    });
    DayCycleHandler& handler =
        MakeHandler({Manual("", DayStage::Afternoon, 1, 1), Manual("x", DayStage::None, 1, 1),
                     Manual("x", DayStage::None, 2, 2), Manual("afternoon_0", DayStage::Night, 3, 3)});
    // Still in authored order, as sorting belongs to Initialize. The first "x" keeps its id and
    // only the repeat is renamed; with stage None, it gets a "morning" id. "afternoon_0" is taken
    // by the last point, so the first one becomes "afternoon_1".
    std::vector<std::string> ids;
    for (const DayStageBorrower& borrower : handler.dayStageBorrower) ids.push_back(borrower.id);
    // A fresh id never takes one that an authored point already has.
    EXPECT_THAT(ids, ElementsAre("afternoon_1", "x", "morning_0", "afternoon_0"));
    EXPECT_THAT(warnings, ElementsAre("Generated new unique ID 'afternoon_1' for DayStageBorrower (previous id: '').",
                                      "Generated new unique ID 'morning_0' for DayStageBorrower (previous id: 'x')."));
}

}  // namespace
}  // namespace rm
