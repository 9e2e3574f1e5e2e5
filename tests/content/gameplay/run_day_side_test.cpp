#include "content/gameplay/run_day_side.h"

#include <gmock/gmock.h>

#include "content/gameplay/run_variables.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_ui.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_runtime.h"
#include "run/day_stage.h"
#include "run/events/battle_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/stage/stage_controller.h"
#include "run_fixture.h"

namespace rm {
namespace {

using testing::Contains;

class RunDaySideTest : public RunTest {};

TEST_F(RunDaySideTest, TheRunOpensOnDayOneAndOnlyThePlayersPressSetsOff) {
    Open();
    EXPECT_EQ(Controller().CurrentDay(), 1);
    EXPECT_EQ(Controller().Queue().size(), 4u);
    EXPECT_THAT(LogLines(), Contains("You set off across the moor. Stay on the path."));
    RunFor(5);
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::None) << "the day waits for the player";

    AdvanceToNextEvent();
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::Morning);
    // The walk ends as it starts, and leaves the button ready for the next press.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    EXPECT_FALSE(Find("advance").Get<PressableButton>().IsPressed());
    EXPECT_EQ(CurrentEvent(), "none");

    AdvanceToNextEvent();
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::Afternoon);
    EXPECT_EQ(CurrentEvent(), "battle");
}

TEST_F(RunDaySideTest, ABattleOpensItsChestTakesAnItemIntoTheBagAndIsWon) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "battle");

    // The hero runs to the chest, which the player opens into the staging row.
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); })) << "the chest never offered to open";
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("battle_panel/battle"); })) << "the merge phase never came";
    EXPECT_EQ(BackpackUI::Instance->GetStagingAreaItems().size(), 3u);
    const MergeGridSO& bag = MergeSystemRuntime::instance->RuntimeGrid();
    ASSERT_EQ(bag.GetPlacedItems().size(), 1u) << "the run's first item";

    DragIntoBag(Staged("shuriken"), {4, 3});
    EXPECT_EQ(bag.GetPlacedItems().size(), 2u);
    EXPECT_EQ(BackpackUI::Instance->GetStagingAreaItems().size(), 2u);

    const int coinsBefore = RunValues().softCurrency.Value();
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; })) << "the fight never began";
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; })) << "the fight never ended";
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    EXPECT_EQ(BattleSystem::CurrentEnemies, 0);
    EXPECT_THAT(LogLines(), Contains("Fought off the horde"));
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); })) << "the day never went on";
    EXPECT_GT(RunValues().softCurrency.Value(), coinsBefore) << "the victory pays once its chips have played";
}

}  // namespace
}  // namespace rm
