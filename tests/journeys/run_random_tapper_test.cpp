#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/random_tapper.h"
#include "support/run_bot.h"

namespace rm {
namespace {

/// A player who presses anything once a run has started breaks nothing, and the game still saves what it shows.
TEST(RunRandomTapperJourney, PressingAnythingInARunBreaksNothing) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameDriver game({.seed = seed});
        game.Launch();
        RunBot bot(game);
        ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
        game.Tap("play");
        game.WaitUntil([&] { return game.Exists("hero"); }, "the run");
        RandomTapper(game, seed).Play(250);
        game.Relaunch();
        ASSERT_TRUE(RunBot(game).ReachPlay());
        ExpectProfileKeptAcrossARelaunch(game);
    }
}

}  // namespace
}  // namespace rm
