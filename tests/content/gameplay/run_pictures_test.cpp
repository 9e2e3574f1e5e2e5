#include <gtest/gtest.h>

#include "run/events/battle_system.h"
#include "run_fixture.h"

namespace rm {
namespace {

/// Every phase of a run's day, drawn at a phone's size for a person to hold beside the mock-up.
class RunPicturesTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    RunPicturesTest() : RunTest(GetParam()) {}

    static constexpr double settle = 1.5;
};

TEST_P(RunPicturesTest, EveryPhaseOfTheDay) {
    Open();
    RunFor(settle);
    Picture("run_day_start");
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    RunFor(settle);
    Picture("run_chest");
    OpenTheChest();
    Picture("run_merge");
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; }));
    RunFor(settle);
    Picture("run_fight");
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    Picture("run_won");

    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); }));
    Picture("run_crate_question");
    Tap("choices/right_chip");
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); }));
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("scavenge_panel/confirm"); }));
    Picture("run_crate_packing");
    Tap("scavenge_panel/confirm");

    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); }));
    Picture("run_night_question");
    Tap("choices/right_chip");
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    RunFor(settle);
    Picture("run_night_asleep");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunPicturesTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
