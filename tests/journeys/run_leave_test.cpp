#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

/// Two runs back to back: the first stage won, then the second left from the pause screen on its first day, which
/// keeps the player on the second stage with what he had.
TEST(RunLeaveJourney, AfterAWonStageThePlayerLeavesTheNextFromThePauseScreen) {
    GameDriver game;
    LaunchTaught(game);
    const RunBot::Result first = RunBot(game).PlayRun();
    ASSERT_TRUE(first.stoppedBy.empty()) << "the first run: " << first.stoppedBy;
    ASSERT_EQ(first.ending, RunBot::Ending::Victory);

    const RunBot::Result second = RunBot(game, {.leaveOnDay = 1}).PlayRun();
    ASSERT_TRUE(second.stoppedBy.empty()) << "the second run: " << second.stoppedBy;
    EXPECT_EQ(second.ending, RunBot::Ending::Left);
    EXPECT_EQ(ClientStageProgress(game).stageId, 1);
    EXPECT_EQ(game.Text("chapter"), "Chapter 2");
    ExpectProfileKeptAcrossARelaunch(game);
}

}  // namespace
}  // namespace rm
