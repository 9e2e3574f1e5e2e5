#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/random_tapper.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

/// A player who presses anything once a run has started breaks nothing: a sensible player can take over wherever he
/// left the game, finish the run and come home, and the game still saves what it shows.
TEST(RunRandomTapperJourney, PressingAnythingInARunLeavesARunThatTheBotFinishes) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameDriver game({.seed = seed});
        LaunchTaught(game);
        RunBot bot(game);
        ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
        game.WaitUntil([&] { return game.Exists("hero"); }, "the run");
        RandomTapper(game, seed).Play(250);
        const RunBot::Result rest = RunBot(game).FinishRun();
        ASSERT_TRUE(rest.stoppedBy.empty()) << rest.stoppedBy;
        EXPECT_TRUE(rest.backAtMenu);
        ExpectProfileKeptAcrossARelaunch(game);
    }
}

}  // namespace
}  // namespace rm
