#include "content/gameplay/run_day_side.h"

#include <gmock/gmock.h>

#include "foundation/widgets/pressable_button.h"
#include "run/day_stage.h"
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

}  // namespace
}  // namespace rm
