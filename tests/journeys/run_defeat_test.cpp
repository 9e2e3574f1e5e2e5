#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* stagesFile = "data/stages.json";
constexpr const char* bossesFile = "data/bosses.json";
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

/// The first stage with a first day that opens with `event` in the morning, among enemies that no weapon stops and that
/// fell the hero at their first blow.
std::string DeadlyDayOf(const char* event) {
    Json stages = Json::parse(DeadlyStages());
    const Json day = {{{"event", event}, {"dayStage", "Morning"}}, {{"event", "sleep_tent"}, {"dayStage", "Night"}}};
    Json& days = stages["stages"][0]["days"];
    // A run meets a wave or a boss once: the one on a later day makes way.
    for (Json& later : days) {
        later.erase(std::remove_if(later.begin(), later.end(),
                                   [&](const Json& planned) { return planned.at("event") == event; }),
                    later.end());
    }
    days[0] = day;
    return stages.dump();
}

/// Bosses that no weapon stops and that fell the hero at their first blow.
std::string DeadlyBosses() {
    Json bosses = Json::parse(AlteredAssets::Shipped(bossesFile));
    for (auto& [name, fight] : bosses.at("fights").items()) {
        fight["damage"] = deadlyDamage;
        fight["health"] = endlessHealth;
    }
    return bosses.dump();
}

/// A new player is offered no ads in a run: felled, he loses at once, and his stage waits for him.
TEST(RunDefeatJourney, ANewPlayerFelledLosesTheRunWithoutAnOfferAndKeepsHisStage) {
    const AlteredAssets assets(DeadlyStages(), stagesFile);
    GameDriver game({.assetsFolder = assets.root});
    LaunchUntaught(game);
    RunBot bot(game);
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.ending, RunBot::Ending::Defeat);
    EXPECT_EQ(run.revivesOffered, 0);
    EXPECT_EQ(ClientStageProgress(game).stageId, 0);
    // Taught from here on, so that the relaunch opens on the world tab rather than on the first tutorial.
    game.Send(R"({"do":"finish_tutorials"})");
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
        LaunchTaught(game);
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

/// Felled in a wave or by a boss, the hero is raised by the ad where he fell and fights on; a player who declines
/// the offer there sees the defeat screen.
TEST(RunDefeatJourney, TheHeroFelledInAWaveOrByABossRisesByTheAdOrLosesTheRun) {
    const struct {
        const char* event;
        const char* kind;
        RunBot::Revive answer;
        bool revived;
    } cases[] = {
        {"wave_moor", "wave", RunBot::Revive::Watch, true},
        {"boss_troll", "boss", RunBot::Revive::Watch, true},
        {"boss_troll", "boss", RunBot::Revive::Skip, false},
    };
    for (const auto& [event, kind, answer, revived] : cases) {
        SCOPED_TRACE(std::string(kind) + (revived ? ", the ad watched" : ", the offer declined"));
        const AlteredAssets assets({{stagesFile, DeadlyDayOf(event)}, {bossesFile, DeadlyBosses()}});
        GameDriver game({.assetsFolder = assets.root});
        LaunchTaught(game);
        RunBot bot(game, {.revive = answer});
        ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
        game.Send(R"({"do":"finish_tutorials"})");
        const RunBot::Result run = bot.PlayRun();
        ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
        EXPECT_EQ(run.revivesOffered, 1);
        EXPECT_EQ(run.reviveOfferedIn, kind);
        EXPECT_EQ(run.revived, revived);
        EXPECT_EQ(run.ending, RunBot::Ending::Defeat);
        EXPECT_EQ(ClientStageProgress(game).stageId, 0);
    }
}

}  // namespace
}  // namespace rm
