#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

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

TEST(MerchantJourney, ANewHikerMeetsTheMerchantOnTheSecondDayAndWalksOnWithoutBuying) {
    GameDriver game;
    LaunchTaught(game);
    // The bot buys nothing: it leaves each shop by Continue, which answers from the start.
    RunBot bot(game);
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_TRUE(run.backAtMenu);
    const std::vector<Json> visits = ShopVisits(game);
    ASSERT_GE(visits.size(), 1u) << "the first stage has its merchants";
    // The first stage's first day is the bag's lesson and its fight alone.
    EXPECT_EQ(visits[0].at("igs_stage_current_day"), 2) << "the first comes on the second day";
    for (const Json& visit : visits) EXPECT_EQ(visit.at("igs_skills_bought"), 0);
    EXPECT_FALSE(visits[0].at("igs_skill_opt_3").get<std::string>().empty()) << "he laid out three offers";
}

}  // namespace
}  // namespace rm
