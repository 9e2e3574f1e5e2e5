#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/random_tapper.h"

namespace rm {
namespace {

/// From the first launch on, a player who presses anything never breaks the game, and it still quits cleanly.
TEST(RandomTapperJourney, PressingAnythingFromTheFirstLaunchBreaksNothing) {
    for (const std::uint64_t seed : {1u, 2u}) {
        GameDriver::Options options;
        options.seed = seed;
        GameDriver game(options);
        game.Launch();
        game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu");
        RandomTapper(game, seed).Play(150);
        game.Relaunch();
        game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu after a relaunch");
    }
}

}  // namespace
}  // namespace rm
