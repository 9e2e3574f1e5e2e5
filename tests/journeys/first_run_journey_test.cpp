#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* menu = "Main Menu";
constexpr const char* stagesFile = "data/stages.json";
/// Far beyond any hero's health: every blow fells him.
constexpr int deadlyDamage = 100000;
/// Far beyond what his weapons deal in a fight: every enemy reaches him.
constexpr int endlessHealth = 1000000;
/// Past the opening, into the first day, where a player may put the game away.
constexpr double midwaySeconds = 20;

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

bool InMenu(GameDriver& game) {
    return game.ActiveScene() == menu && game.Exists("tab_world") && !game.Exists("title");
}

/// The first run's own scene is up: only the first run loads it.
bool InFirstRun(GameDriver& game) {
    return game.Exists("swipe_lesson") && game.Exists("hero");
}

void WaitForTheFirstRun(GameDriver& game) {
    game.WaitUntil([&] { return InFirstRun(game); }, "the first run");
}

/// Plays the first run from wherever it is to the menu, and answers how it ended.
RunBot::Result PlayToTheMenu(GameDriver& game, RunBot::Plan plan = {}) {
    RunBot bot(game, plan);
    EXPECT_TRUE(bot.PlayUntil([&] { return InMenu(game); }, "the menu after the first run"))
        << bot.LastResult().stoppedBy;
    return bot.LastResult();
}

/// What the client holds equals the back end, and a relaunch, which replays the first run until the talent intro is
/// done, loads the same.
void ExpectKeptThroughARelaunch(GameDriver& game) {
    const Json before = Profile(game);
    ASSERT_FALSE(before.at("client").is_null()) << "no player is loaded";
    EXPECT_EQ(before.at("client"), before.at("backend")) << "the client and the back end disagree";
    game.Relaunch();
    WaitForTheFirstRun(game);
    const Json after = Profile(game);
    EXPECT_EQ(after.at("backend"), before.at("backend")) << "the back end did not load what it had";
    EXPECT_EQ(after.at("client"), before.at("backend")) << "the client did not load what the back end had";
}

Json Tutorials(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"tutorials"})"));
}

/// The opening, the bag and the way home have all been taught and kept.
void ExpectTheFirstRunTaught(GameDriver& game) {
    const Json completed = Tutorials(game).at("completed");
    for (const char* id : {"first_run_intro", "first_run_bag", "first_run_end"}) {
        EXPECT_NE(std::ranges::find(completed, Json(id)), completed.end()) << id << " was not recorded";
    }
}

int Coins(GameDriver& game) {
    return Profile(game).at("backend").at("SC").get<int>();
}

/// The shipped stages with a first run that no weapon survives.
std::string DeadlyFirstRun() {
    Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    Json& first = stages.at("stages")[0];
    first["stageEnemyBaseDamage"] = deadlyDamage;
    first["stageEnemyBaseHealth"] = endlessHealth;
    return stages.dump();
}

TEST(FirstRunJourney, AStrangerPlaysTheFirstRunFromTheOpeningAndWinsIt) {
    GameDriver game;
    game.Launch();
    WaitForTheFirstRun(game);
    const RunBot::Result run = PlayToTheMenu(game);
    EXPECT_EQ(run.ending, RunBot::Ending::Victory);
    EXPECT_GE(run.fights, 2);
    EXPECT_EQ(ClientStageProgress(game).stageId, 1);
    ExpectTheFirstRunTaught(game);
    ExpectKeptThroughARelaunch(game);
}

/// Until the talent intro is done every launch replays the first run; a win there must not skip the stage the
/// player has not played, and a loss must not write its day onto it.
TEST(FirstRunJourney, AReplayedFirstRunPaysAndLeavesTheStageProgressAlone) {
    GameDriver game;
    game.Launch();
    WaitForTheFirstRun(game);
    ASSERT_EQ(PlayToTheMenu(game).ending, RunBot::Ending::Victory);
    ASSERT_EQ(ClientStageProgress(game).stageId, 1);

    game.Relaunch();
    WaitForTheFirstRun(game);
    const int before = Coins(game);
    EXPECT_EQ(PlayToTheMenu(game).ending, RunBot::Ending::Victory);
    const StageProgressShown progress = ClientStageProgress(game);
    EXPECT_EQ(progress.stageId, 1) << "a replay of the first run skipped a stage";
    EXPECT_EQ(progress.dayRecord, 0);
    EXPECT_GT(Coins(game), before) << "the replay paid nothing";
    ExpectKeptThroughARelaunch(game);
}

TEST(FirstRunJourney, AStrangerFelledInTheFirstRunKeepsItsStageAndMeetsItAgain) {
    const AlteredAssets assets(DeadlyFirstRun(), stagesFile);
    GameDriver game({.assetsFolder = assets.root});
    game.Launch();
    WaitForTheFirstRun(game);
    const RunBot::Result run = PlayToTheMenu(game, {.revive = RunBot::Revive::Skip});
    EXPECT_EQ(run.ending, RunBot::Ending::Defeat);
    EXPECT_EQ(run.revivesOffered, 0) << "the first run offers no ads";
    EXPECT_EQ(ClientStageProgress(game).stageId, 0);
    ExpectTheFirstRunTaught(game);
    ExpectKeptThroughARelaunch(game);
}

/// A player who puts the game away in the middle of the first run, or leaves it from the pause screen once a stage
/// is behind them (before, the first run has no way out but its end), comes back to the first run and can play it to
/// its end.
TEST(FirstRunJourney, QuittingTheFirstRunMidwayBringsItBackToPlayToTheEnd) {
    GameDriver game;
    game.Launch();
    WaitForTheFirstRun(game);
    game.RunFor(midwaySeconds);
    game.Kill();
    game.Launch();
    WaitForTheFirstRun(game);
    ASSERT_EQ(PlayToTheMenu(game).ending, RunBot::Ending::Victory);
    ExpectTheFirstRunTaught(game);

    game.Relaunch();
    WaitForTheFirstRun(game);
    const RunBot::Result left = PlayToTheMenu(game, {.leaveOnDay = 1});
    EXPECT_EQ(left.ending, RunBot::Ending::Left);
    EXPECT_EQ(ClientStageProgress(game).stageId, 1);
    ExpectKeptThroughARelaunch(game);
    EXPECT_EQ(PlayToTheMenu(game).ending, RunBot::Ending::Victory);
}

/// The tests' new player, his lessons put away for the launch, already has a stage behind him when the game restarts
/// from its start-up: he walks out of the first run it opens, and his runs wake no lesson, which would have nothing to
/// point at there.
TEST(FirstRunJourney, AnUntaughtPlayersLessonsStayAwayThroughARestart) {
    GameDriver game;
    LaunchUntaught(game);
    game.Send(R"({"do":"stage_progress","stage":1})");
    game.Send(R"({"do":"restart"})");
    game.WaitUntil([&] { return game.ActiveScene() == "Splash"; }, "the restart");
    game.WaitUntil([&] { return InMenu(game); }, "the menu after the restart");
    RunBot bot(game, {});
    EXPECT_NE(bot.PlayRun().ending, RunBot::Ending::None) << bot.LastResult().stoppedBy;
    const Json tutorials = Tutorials(game);
    EXPECT_EQ(tutorials.at("completed"), Json::array());
    EXPECT_TRUE(tutorials.at("current").is_null());
}

}  // namespace
}  // namespace rm
