/*
 * Plays whole days of a run the way a player does, by pressing buttons and dragging items, and
 * checks the day stage, the current event, the bag and the coins. A day goes from a walk in the
 * Morning to a battle in the Afternoon, an expedition and a night's sleep, and the advance button
 * leads from one to the next. Much of the progress takes time to play, so the tests wait with
 * RunUntil for a state or a tappable button before acting. A step taken out of order would find
 * its button missing.
 */
#include "content/gameplay/run_day_side.h"

#include <gmock/gmock.h>

#include "content/gameplay/day_cycle.h"
#include "content/gameplay/run_variables.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/widgets/pressable_button.h"
#include "items/reward_system.h"
#include "merge/backpack_ui.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_runtime.h"
#include "run/day_night_cycle_system.h"
#include "run/day_stage.h"
#include "run/end/stage_end_run_main.h"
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
    // The day's tint covers the whole road from the first frame, in the colour an evening ends with.
    EXPECT_EQ(Controller().dayNightCycleSystem->mask->color, DayCycleValues().dawnColor);
    EXPECT_TRUE(TintCoversTheView());

    // Five seconds without a press must not start the day.
    RunFor(5);
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::None) << "the day waits for the player";

    AdvanceToNextEvent();
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::Morning);
    // The walk ends as it starts, and leaves the button ready for the next press.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    EXPECT_FALSE(Find("advance").Get<PressableButton>().IsPressed());
    // The Morning's event is a plain walk, so no event is current once it is over.
    EXPECT_EQ(CurrentEvent(), "none");

    AdvanceToNextEvent();
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::Afternoon);
    EXPECT_EQ(CurrentEvent(), "battle");
}

TEST_F(RunDaySideTest, TheRoadRollsByWhileTheHeroWalksAndStandsStillWhereABattleStopsHim) {
    Open();
    // The height of one piece of ground stands for the whole road.
    const auto roadAt = [this] { return Find("ground_0").LocalPosition().y; };
    float before = roadAt();
    RunFor(0.5);
    EXPECT_NE(roadAt(), before) << "the road stood still under the walking hero";

    // The first press plays the Morning's walk and the second leads to the battle.
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "battle");
    OpenTheChest();
    before = roadAt();
    RunFor(1);
    // Compared exactly: even a small drift would mean that the road still moves.
    EXPECT_EQ(roadAt(), before) << "the road rolled on under the hero standing at the chest";

    FightToTheEnd();
    before = roadAt();
    RunFor(0.5);
    EXPECT_NE(roadAt(), before) << "the road never rolled on after the fight";
}

TEST_F(RunDaySideTest, ABattleOpensItsChestTakesAnItemIntoTheBagAndIsWon) {
    Open();
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "battle");

    // The hero runs to the chest, which the player opens into the staging row.
    OpenTheChest();
    EXPECT_EQ(BackpackUI::Instance->GetStagingAreaItems().size(), 3u);
    const MergeGridSO& bag = MergeSystemRuntime::instance->RuntimeGrid();
    // The count is asserted, since the checks after the drag build on one item being in the bag
    // already.
    ASSERT_EQ(bag.GetPlacedItems().size(), 1u) << "the run's first item";

    // The drag moves one item: the bag goes from 1 to 2 and the staging row from 3 to 2.
    DragIntoBag(Staged("shuriken"), {4, 3});
    EXPECT_EQ(bag.GetPlacedItems().size(), 2u);
    EXPECT_EQ(BackpackUI::Instance->GetStagingAreaItems().size(), 2u);

    // Read after the chest and before the fight, so that the gain can come from the victory.
    const int coinsBefore = RunValues().softCurrency.Value();
    FightToTheEnd();
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    EXPECT_EQ(BattleSystem::CurrentEnemies, 0);
    EXPECT_THAT(LogLines(), Contains("Fought off the horde"));
    EXPECT_GT(RunValues().softCurrency.Value(), coinsBefore) << "the victory pays once its chips have played";
}

TEST_F(RunDaySideTest, TheEveningsCrateIsTriedPackedAndItsLeftoversSold) {
    Open();
    for (int event = 0; event < 2; ++event) AdvanceToNextEvent();
    OpenTheChest();
    FightToTheEnd();

    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "expedition");
    OpenTheCrate();
    const std::size_t loot = BackpackUI::Instance->GetStagingAreaItems().size();
    // An empty crate would leave nothing to sell, and the coin check below would mean nothing.
    ASSERT_GT(loot, 0u);
    const int coins = RunValues().inGameCurrency.Value();

    // Confirmed without packing anything, so all of the loot is left over.
    Tap("scavenge_panel/confirm");
    // The event may end before the button is back, so both are awaited.
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none" && Tappable("advance"); }))
        << "the hero never walked on";
    EXPECT_GT(RunValues().inGameCurrency.Value(), coins) << "what was left in the row is sold";
    EXPECT_TRUE(BackpackUI::Instance->GetStagingAreaItems().empty());
}

TEST_F(RunDaySideTest, ANightInTheTentEndsTheDayAndTheHeroWakesIntoTheNext) {
    Open();
    for (int event = 0; event < 2; ++event) AdvanceToNextEvent();
    OpenTheChest();
    FightToTheEnd();
    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/left"); }));
    // The left choice leaves the crate unopened, the quickest way through the evening.
    Tap("choices/left");
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; })) << "the crate was never left";

    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "sleep");
    EXPECT_EQ(Controller().GetCurrentDayStage(), DayStage::Night);
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); })) << "the tent was never offered";
    Tap("choices/right_chip");
    // Asleep, the next day is planned; the advance button wakes the hero into it.
    ASSERT_TRUE(RunUntil([this] { return Controller().Queue().size() == 4; })) << "the next day was never planned";
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    Tap("advance");
    // The day number alone is not enough: the sleep event must have closed as well.
    ASSERT_TRUE(RunUntil([this] { return Controller().CurrentDay() == 2 && CurrentEvent() == "none"; }))
        << "the hero never woke";
    EXPECT_TRUE(RunUntil([this] { return Controller().GetCurrentDayStage() == DayStage::Morning; }))
        << "the new day starts in the Morning";
}

TEST_F(RunDaySideTest, TheLastDaysEveningEndsTheRunInVictory) {
    RewardSystem::SetItemDatabase({});
    Open();
    // Day one's Morning is started here, outside the loop, because on day two the press that wakes
    // the hero starts it. The loop therefore begins with the Morning under way both times.
    AdvanceToNextEvent();
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        AdvanceToNextEvent();
        OpenTheChest();
        FightToTheEnd();
        AdvanceToNextEvent();
        ASSERT_EQ(CurrentEvent(), "expedition");
        ASSERT_TRUE(RunUntil([this] { return Tappable("choices/left"); }));
        Tap("choices/left");
        // The run ends with this evening, so there is no night to play through.
        if (day == 2) break;
        AdvanceToNextEvent();
        ASSERT_TRUE(RunUntil([this] { return Tappable("choices/left"); })) << "the floor was never offered";
        Tap("choices/left");
        // The press that wakes the hero sets him off into the new day's Morning.
        ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
        Tap("advance");
        ASSERT_TRUE(RunUntil([this] { return Controller().GetCurrentDayStage() == DayStage::Morning; }));
    }
    const Ref<StageEndRunMain> endRun = Scenes::FindFirst<StageEndRunMain>();
    ASSERT_TRUE(RunUntil([&] { return endRun->HasEnded(); })) << "the run never ended";
    EXPECT_TRUE(endRun->IsVictory());
    // Day one hands over four events and day two three, 4 + 3 = 7; an eighth would be the second
    // night.
    EXPECT_EQ(handOvers, 7) << "the last night is never reached";
    // This scene has no player in the back end to take the run's result; the end of run's own tests cover that.
    ExpectError("The local back end has no player yet");
}

}  // namespace
}  // namespace rm
