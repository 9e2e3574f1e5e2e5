#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* stagesFile = "data/stages.json";
/// Far beyond any hero's health: every blow fells him.
constexpr int deadlyDamage = 100000;
/// Far beyond what his weapons deal in a fight: every enemy reaches him.
constexpr int endlessHealth = 1000000;

/// The shipped stages, with enemies that no weapon stops and that fell the hero at their first blow.
std::string DeadlyStages() {
    Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    for (Json& stage : stages.at("stages")) {
        stage["stageEnemyBaseDamage"] = deadlyDamage;
        stage["stageEnemyBaseHealth"] = endlessHealth;
    }
    return stages.dump();
}

/// A new player is offered no ads in a run: felled, he loses at once, and his stage waits for him.
TEST(RunDefeatJourney, ANewPlayerFelledLosesTheRunWithoutAnOfferAndKeepsHisStage) {
    const AlteredAssets assets(DeadlyStages(), stagesFile);
    GameDriver game({.assetsFolder = assets.root});
    game.Launch();
    RunBot bot(game);
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.ending, RunBot::Ending::Defeat);
    EXPECT_EQ(run.revivesOffered, 0);
    EXPECT_EQ(ClientStageProgress(game).stageId, 0);
    ExpectProfileKeptAcrossARelaunch(game);
}

/// Once the tutorials are behind him, the first fall offers one revive: an ad watched to its end raises the hero,
/// an ad skipped or the offer declined ends the run.
TEST(RunDefeatJourney, TheReviveOfferWatchedSkippedOrDeclinedEndsAsThePlayerChose) {
    const struct {
        const char* what;
        RunBot::Revive answer;
        std::vector<std::string> ads;
        bool revived;
    } cases[] = {
        {"watched", RunBot::Revive::Watch, {"complete"}, true},
        {"the ad skipped", RunBot::Revive::Watch, {"skip"}, false},
        {"declined", RunBot::Revive::Skip, {}, false},
    };
    const AlteredAssets assets(DeadlyStages(), stagesFile);
    for (const auto& [what, answer, ads, revived] : cases) {
        SCOPED_TRACE(what);
        GameDriver game({.assetsFolder = assets.root});
        game.Launch();
        RunBot bot(game, {.revive = answer});
        ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
        game.Send(R"({"do":"finish_tutorials"})");
        game.ScriptAds(ads);
        const RunBot::Result run = bot.PlayRun();
        ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
        EXPECT_EQ(run.revivesOffered, 1);
        EXPECT_EQ(run.revived, revived);
        // Deadly enemies fell him again, and the offer is made once a run.
        EXPECT_EQ(run.ending, RunBot::Ending::Defeat);
        ExpectProfileKeptAcrossARelaunch(game);
    }
}

}  // namespace
}  // namespace rm
