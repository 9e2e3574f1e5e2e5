#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* menu = "Main Menu";
/// The run's scenes load in order, and the last one loaded is the active one.
constexpr const char* runEnemies = "Gameplay_Enemies";

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

TEST(RunStartJourney, PlayOnTheWorldTabSpendsTheFirstStagesEnergyAndOpensItsRun) {
    GameDriver game;
    LaunchTaught(game);
    game.WaitUntil([&] { return game.ActiveScene() == menu && !game.Exists("title"); }, "the main menu");
    // A new player's menu first announces the features he has already earned.
    game.WaitUntil(
        [&] {
            if (game.IsTappable("unlock feature/tap_area")) game.Tap("unlock feature/tap_area");
            return game.IsTappable("play");
        },
        "Play on the world tab");
    EXPECT_EQ(game.Text("chapter"), "Chapter 1");
    EXPECT_EQ(game.Text("play/cost"), "5<sprite=24>");
    const int energy = Profile(game).at("energy").get<int>();

    game.Tap("play");
    EXPECT_EQ(Profile(game).at("energy").get<int>(), energy - 5);
    game.WaitUntil([&] { return game.ActiveScene() == runEnemies && !game.Exists("tab_world"); }, "the run's scenes");
    EXPECT_EQ(Profile(game).at("stage"), "stage_first_steps");
    EXPECT_TRUE(game.Exists("hero"));
}

/// Back after two days away, the menu queues the day's login in the missions pop-up; a player who taps Play before
/// it opens leaves the menu while it scales in under the loading cover. The input it took must not follow him into
/// the run, whose start screen would never take his tap.
TEST(RunStartJourney, PlayTappedAtOnceOnAReturnFromDaysAwayLeavesTheStartScreenTakingTaps) {
    constexpr std::int64_t twoDays = 2 * 24 * 60 * 60;
    constexpr const char* missions = "missions pop-up";
    GameDriver game;
    LaunchTaught(game);
    // A player past the first stage, whose menu has the missions and their daily login.
    game.Send(R"({"do":"stage_progress","stage":1})");
    game.Relaunch();
    game.WaitUntil(
        [&] {
            if (game.IsTappable("unlock feature/tap_area")) game.Tap("unlock feature/tap_area");
            if (game.IsTappable(std::string(missions) + "/panel/close"))
                game.Tap(std::string(missions) + "/panel/close");
            return game.IsTappable("play") && !game.IsInputLocked() && !game.Exists(missions);
        },
        "the menu at rest", 120);
    ASSERT_FALSE(Json::parse(game.Send(R"({"do":"missions"})")).at("locked").get<bool>());

    game.Background(twoDays);
    game.Tap("play");
    game.WaitUntil([&] { return game.ActiveScene() == runEnemies && game.IsShowing("run/start"); },
                   "the run's start screen");
    game.WaitUntil([&] { return game.IsTappable("run/start"); }, "the start screen to take taps", 10);
    game.Tap("run/start");
    game.WaitUntil([&] { return !game.IsShowing("run/start"); }, "the hero to set off");
}

}  // namespace
}  // namespace rm
