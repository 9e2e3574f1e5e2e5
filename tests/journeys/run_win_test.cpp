/*
 * Lets the bot play whole runs in a new game and checks what a victory leaves behind: the stage
 * progress, the menu's chapter and the ads shown. An empty `stoppedBy` is asserted before anything
 * else, so a run that broke off reports its reason rather than a wrong ending.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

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
    // Stage ids count from 0 and chapters from 1, so id 1 is the menu's "Chapter 2".
    EXPECT_EQ(ClientStageProgress(game).stageId, 1);
    game.WaitUntil([&] { return game.Text("chapter") == "Chapter 2"; }, "the next chapter on the world tab");
    ExpectProfileKeptAcrossARelaunch(game);
}

/// A player who watches ads takes the end screen's offer to pay the run's loot a second time; one who watches none goes
/// home past it.
TEST(RunWinJourney, APlayerWhoWatchesAdsTakesTheAdThatPaysTheLootAgain) {
    for (const bool watchAds : {true, false}) {
        SCOPED_TRACE(watchAds ? "watching ads" : "watching none");
        GameDriver game;
        LaunchTaught(game);
        // A player still in the tutorials is offered no ads in a run.
        game.Send(R"({"do":"finish_tutorials"})");
        // Without ads a fall is not revived either, so this hero has to win on his first life.
        RunBot bot(game, {.revive = watchAds ? RunBot::Revive::Watch : RunBot::Revive::Skip, .watchAds = watchAds});
        const RunBot::Result run = bot.PlayRun();
        ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
        ASSERT_EQ(run.ending, RunBot::Ending::Victory);
        const nlohmann::json shown = nlohmann::json::parse(game.Send(R"({"do":"ads_shown"})"));
        // Counts this one placement, so a revive ad watched on the way does not disturb the
        // result.
        EXPECT_EQ(std::ranges::count(shown, nlohmann::json("end_run_double_loot")), watchAds ? 1 : 0) << shown.dump();
    }
}

}  // namespace
}  // namespace rm
