#include "run/stage/day_events_controller.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;
constexpr int plans = 3000;
/// Wide enough that a sound shuffle never fails on 3000 plans, narrow enough to catch a stage that is never drawn.
constexpr double tolerance = 0.05;

/// Events told apart by their templates.
class DayEventsControllerTest : public testing::Test {
protected:
    DayEventsControllerTest() {
        Random::Seed(7);
        preset.expeditionEventDefinitions = {Definition(expeditionA), Definition(expeditionB)};
    }

    static SystemDefinition Definition(const Template& eventTemplate) { return {.eventTemplate = &eventTemplate}; }
    static DayStageEventSystem Fixed(DayStage stage, const Template& event) {
        return {.dayStage = stage, .eventDefinition = Definition(event)};
    }
    static DayStageEventSystem Placed(const Template& event) {
        return {.randomDayStage = true, .eventDefinition = Definition(event)};
    }

    std::array<SystemDefinition, 4> Plan(std::vector<DayStageEventSystem> events) {
        preset.days = {StageSO::Day{}, StageSO::Day{std::move(events)}};
        controller.Initialize(&preset, 1);
        return controller.GetAllDayStagesSystemDefinitions();
    }

    /// How often each template lands on each slot, as a share of the plans.
    std::map<std::pair<const Template*, int>, double> Shares(const std::vector<DayStageEventSystem>& events) {
        std::map<std::pair<const Template*, int>, double> shares;
        for (int i = 0; i < plans; ++i) {
            const auto plan = Plan(events);
            for (int slot = 0; slot < 4; ++slot) shares[std::pair(plan[slot].eventTemplate, slot)] += 1.0 / plans;
        }
        return shares;
    }

    Template battle{"battle", {}}, shop{"shop", {}}, boss{"boss", {}}, sleep{"sleep", {}};
    Template expeditionA{"expedition a", {}}, expeditionB{"expedition b", {}};
    StageDaysSO preset{"days"};
    DayEventsController controller;
};

TEST_F(DayEventsControllerTest, RandomEventsShareTheFreeStagesAndTheSurplusIsDropped) {
    const std::vector events{Fixed(DayStage::Night, sleep), Placed(battle), Fixed(DayStage::Morning, boss),
                             Placed(shop), Placed(expeditionA)};
    auto shares = Shares(events);

    EXPECT_NEAR(shares[std::pair(&boss, 0)], 1.0, 1e-9);
    EXPECT_NEAR(shares[std::pair(&sleep, 3)], 1.0, 1e-9);
    // Three events for two stages: each wins a given stage one time in three.
    for (const Template* event : {&battle, &shop, &expeditionA}) {
        for (int slot : {1, 2})
            EXPECT_NEAR(shares[std::pair(event, slot)], 1.0 / 3, tolerance) << event->Name() << slot;
    }
    for (int i = 0; i < 100; ++i) {
        const auto plan = Plan(events);
        EXPECT_NE(plan[1], plan[2]);
    }
}

TEST_F(DayEventsControllerTest, EveryStageLeftFreeDrawsItsOwnExpedition) {
    auto empty = Shares({});
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_NEAR(empty[std::pair(&expeditionA, slot)], 0.5, tolerance) << slot;
        EXPECT_NEAR(empty[std::pair(&expeditionB, slot)], 0.5, tolerance) << slot;
    }

    // One fixed Evening and one random event: the random one takes each of the other three stages one time in three,
    // and the two stages it leaves get expeditions, half and half.
    auto shares = Shares({Fixed(DayStage::Evening, boss), Placed(battle)});
    EXPECT_NEAR(shares[std::pair(&boss, 2)], 1.0, 1e-9);
    for (int slot : {0, 1, 3}) {
        EXPECT_NEAR(shares[std::pair(&battle, slot)], 1.0 / 3, tolerance) << slot;
        EXPECT_NEAR(shares[std::pair(&expeditionA, slot)], 1.0 / 3, tolerance) << slot;
        EXPECT_NEAR(shares[std::pair(&expeditionB, slot)], 1.0 / 3, tolerance) << slot;
    }
}

TEST_F(DayEventsControllerTest, AFixedEventOnNoStageTakesNone) {
    const auto plan =
        Plan({Fixed(DayStage::None, boss), Fixed(DayStage::Morning, battle), Fixed(DayStage::Afternoon, shop),
              Fixed(DayStage::Evening, battle), Fixed(DayStage::Night, sleep)});
    EXPECT_THAT(plan,
                testing::ElementsAre(Definition(battle), Definition(shop), Definition(battle), Definition(sleep)));
}

TEST_F(DayEventsControllerTest, AMisauthoredDayIsRefused) {
    EXPECT_THROW(Plan({Fixed(DayStage::Night, sleep), Fixed(DayStage::Night, battle)}), std::invalid_argument);
    preset.expeditionEventDefinitions.clear();
    EXPECT_THROW(Plan({Fixed(DayStage::Night, sleep)}), std::out_of_range);
    controller.currentDayIndex = 2;
    EXPECT_THROW(controller.GetAllDayStagesSystemDefinitions(), std::out_of_range);
}

}  // namespace
}  // namespace rm
