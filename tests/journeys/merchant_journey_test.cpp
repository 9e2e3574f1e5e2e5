#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace rm {
namespace {

using Json = nlohmann::json;

/// What the game reported of its merchants, in order.
std::vector<Json> ShopVisits(const GameDriver& game) {
    std::vector<Json> visits;
    std::ifstream lines(game.DataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::parse(line, nullptr, false);
        if (entry.is_object() && entry.value("event", "") == "in_game_shop_interaction") {
            visits.push_back(entry.at("parameters"));
        }
    }
    return visits;
}

TEST(MerchantJourney, ANewHikerWithNoMerchantCoinsMeetsTheMerchantOnTheFirstDayAndWalksOn) {
    GameDriver game;
    game.Launch();
    // A new player's menu first announces the features he has already earned.
    game.WaitUntil(
        [&] {
            if (game.IsTappable("unlock feature/tap_area")) game.Tap("unlock feature/tap_area");
            return game.IsTappable("play");
        },
        "Play on the world tab");
    game.Tap("play");
    game.WaitUntil([&] { return game.IsTappable("run/start"); }, "the run's start screen");
    game.Tap("run/start");
    // Day one: on to the merchant, who comes this run in the morning, before the day's battle.
    game.WaitUntil(
        [&] {
            if (game.IsInputLocked()) return false;
            if (game.Exists("merchant pop-up")) return true;
            if (game.IsTappable("day_event/action_frame/action") &&
                game.Text("action_frame/action/unpressed/caption") == "Shop") {
                game.Tap("day_event/action_frame/action");
            } else if (game.IsTappable("day_event/advance_frame/advance")) {
                game.Tap("day_event/advance_frame/advance");
            }
            return false;
        },
        "the merchant's pop-up", 300);
    game.WaitUntil([&] { return game.IsTappable("body/continue"); }, "Continue");
    game.Tap("body/continue");
    game.WaitUntil([&] { return !game.Exists("merchant pop-up"); }, "the merchant's pop-up closing");
    const std::vector<Json> visits = ShopVisits(game);
    ASSERT_EQ(visits.size(), 1u) << "the first day has its merchant";
    EXPECT_EQ(visits[0].at("igs_stage_current_day"), 1);
    EXPECT_EQ(visits[0].at("igs_skills_bought"), 0);
    EXPECT_FALSE(visits[0].at("igs_skill_opt_3").get<std::string>().empty()) << "he laid out three offers";
}

}  // namespace
}  // namespace rm
