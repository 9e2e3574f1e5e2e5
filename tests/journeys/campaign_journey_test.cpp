#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;
using testing::IsSupersetOf;

constexpr const char* stagesFile = "data/stages.json";
constexpr const char* bossesFile = "data/bosses.json";
/// Enemies and bosses that fall to the first shot and barely scratch: the hero crosses every day of the stage.
constexpr int feeble = 1;

/// The campaign in its order; a stage added to it needs its crossing here.
const std::vector<std::string> campaign{"stage_moor",      "stage_tor",     "stage_bog",  "stage_fen",
                                        "stage_graveyard", "stage_barrows", "stage_pass", "stage_summit"};

/// The shipped stages with `name` played first, its days as authored, among feeble enemies.
std::string StagesOpeningWith(const std::string& name) {
    Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    Json& list = stages.at("stages");
    Json reordered = Json::array();
    for (const Json& stage : list) {
        if (stage.at("name") == name)
            reordered.insert(reordered.begin(), stage);
        else
            reordered.push_back(stage);
    }
    for (Json& stage : reordered) {
        stage["stageEnemyBaseHealth"] = feeble;
        stage["stageEnemyBaseDamage"] = feeble;
    }
    list = reordered;
    return stages.dump();
}

std::string FeebleBosses() {
    Json bosses = Json::parse(AlteredAssets::Shipped(bossesFile));
    for (auto& [name, fight] : bosses.at("fights").items()) {
        fight["health"] = feeble;
        fight["damage"] = feeble;
    }
    return bosses.dump();
}

/// The kinds of the events that a stage's days name, as the bot tells them apart.
std::vector<std::string> KindsOf(const std::string& name) {
    const Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    std::vector<std::string> kinds;
    for (const Json& stage : stages.at("stages")) {
        if (stage.at("name") != name) continue;
        for (const Json& day : stage.at("days")) {
            for (const Json& planned : day) {
                const std::string kind = stages.at("events").at(planned.at("event").get<std::string>()).at("kind");
                // A meeting on the road ends as it begins and shows nothing to see; the merchant may find no free
                // hour.
                if (kind == "encounter" || kind == "shop") continue;
                if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
            }
        }
    }
    return kinds;
}

/// The stages crossed below are the shipped ones, in the order the world tab offers them.
TEST(CampaignJourney, TheCampaignIsShippedInItsOrder) {
    const Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    std::vector<std::string> shipped;
    for (const Json& stage : stages.at("stages")) {
        const std::string name = stage.at("name");
        if (std::ranges::find(campaign, name) != campaign.end()) shipped.push_back(name);
    }
    EXPECT_EQ(shipped, campaign);
}

class StageCrossing : public testing::TestWithParam<std::string> {};

/// Every day of the stage as it is authored loads and plays, from the first battle to the boss, and the run comes home
/// won.
TEST_P(StageCrossing, ABotCrossesEveryDayOfTheStageToItsVictory) {
    const AlteredAssets assets({{stagesFile, StagesOpeningWith(GetParam())}, {bossesFile, FeebleBosses()}});
    GameDriver game({.assetsFolder = assets.root});
    LaunchTaught(game);
    RunBot bot(game, {.speedUp = true});
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.ending, RunBot::Ending::Victory);
    EXPECT_THAT(run.events, IsSupersetOf(KindsOf(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Campaign, StageCrossing, testing::ValuesIn(campaign),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace rm
