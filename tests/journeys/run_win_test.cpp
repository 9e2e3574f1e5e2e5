#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

TEST(RunWinJourney, ANewPlayerWinsTheFirstStageAndTheMenuMovesOnToTheNext) {
    GameDriver game;
    LaunchTaught(game);
    RunBot bot(game);
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.ending, RunBot::Ending::Victory);
    EXPECT_GE(run.fights, 1);
    EXPECT_EQ(ClientStageProgress(game).stageId, 1);
    game.WaitUntil([&] { return game.Text("chapter") == "Chapter 2"; }, "the next chapter on the world tab");
    ExpectProfileKeptAcrossARelaunch(game);
}

}  // namespace
}  // namespace rm
