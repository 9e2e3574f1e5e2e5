#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace rm
