#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/random_tapper.h"
#include "support/taught_player.h"

namespace rm {
namespace {

/// From the first launch on, a player who presses anything never breaks the game, and it still quits cleanly.
TEST(RandomTapperJourney, PressingAnythingFromTheFirstLaunchBreaksNothing) {
    for (const std::uint64_t seed : {1u, 2u}) {
        GameDriver::Options options;
        options.seed = seed;
        GameDriver game(options);
        LaunchUntaught(game);
        RandomTapper(game, seed).Play(150);
        game.Relaunch();
        // Still untaught, he comes back to the first run.
        game.WaitUntil([&] { return game.Exists("swipe_lesson") && game.Exists("hero"); },
                       "the first run after a relaunch");
    }
}

}  // namespace
}  // namespace rm
