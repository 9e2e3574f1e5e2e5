#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

const std::string summary = "stage chest summary";

std::string Chest(int n) {
    return "stage_chests/chest_" + std::to_string(n);
}

int BackendCoins(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})")).at("backend").at("SC").get<int>();
}

/// Two taps where the chest lies, as quick as a finger makes them.
void DoubleTap(GameDriver& game, int n) {
    const Json chests = Json::parse(game.Send(R"({"do":"children","name":"stage_chests"})"));
    for (const Json& chest : chests) {
        if (chest.at("name") != "chest_" + std::to_string(n)) continue;
        const Json& at = chest.at("at");
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        return;
    }
    ADD_FAILURE() << "no chest " << n << " on the world tab";
}

/// The shipped stages, whose chests the row shows.
const Json& Stages() {
    static const Json stages = Json::parse(AlteredAssets::Shipped("data/stages.json")).at("stages");
    return stages;
}

/// What the row writes under chest `n` of the stage at `index`: the stage's number and the chest's day.
std::string Label(int index, int n) {
    return std::to_string(index + 1) + "-" +
           std::to_string(Stages()[index]["collectableChests"][n - 1]["day"].get<int>());
}

void CloseSummary(GameDriver& game) {
    game.WaitUntil([&] { return game.IsShowing(summary); }, "the chest's summary");
    game.RunFor(3);
    game.Tap(summary + "/panel");
    game.WaitUntil([&] { return !game.Exists(summary); }, "the summary to close");
}

/// After the first stage is won, the world tab offers its three chests; each pays once, and the row moves on to the
/// second stage's once all three are taken.
TEST(StageChestsJourney, TheFirstStagesChestsPayOnceEachAndTheRowMovesOn) {
    GameDriver game;
    LaunchTaught(game);
    RunBot bot(game);
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    ASSERT_EQ(run.ending, RunBot::Ending::Victory);
    game.WaitUntil([&] { return game.IsTappable(Chest(1)); }, "the stage chests, announced and shown");
    EXPECT_EQ(game.Text(Chest(1) + "/label"), Label(0, 1));
    EXPECT_EQ(game.Text(Chest(3) + "/label"), Label(0, 3));

    const int coins = BackendCoins(game);
    const int paid = Stages()[0]["collectableChests"][0]["reward"]["SC"][0].get<int>();
    DoubleTap(game, 1);
    CloseSummary(game);
    EXPECT_EQ(BackendCoins(game), coins + paid) << "the first chest's coins, once";
    EXPECT_EQ(game.Text(Chest(1) + "/label"), "<sprite=11>");

    ExpectProfileKeptAcrossARelaunch(game);
    game.WaitUntil([&] { return game.IsShowing(Chest(1)); }, "the stage chests again");
    EXPECT_EQ(game.Text(Chest(1) + "/label"), "<sprite=11>") << "taken stays taken";
    game.Tap(Chest(1)).RunFor(1);
    EXPECT_FALSE(game.Exists(summary)) << "a taken chest gives nothing";
    EXPECT_EQ(BackendCoins(game), coins + paid);

    for (const int n : {2, 3}) {
        game.Tap(Chest(n));
        CloseSummary(game);
    }
    EXPECT_EQ(game.Text(Chest(1) + "/label"), Label(1, 1)) << "the second stage's chests";
    EXPECT_EQ(game.Text(Chest(3) + "/label"), Label(1, 3));
    ExpectProfileKeptAcrossARelaunch(game);
    game.WaitUntil([&] { return game.IsShowing(Chest(3)); }, "the stage chests again");
    EXPECT_EQ(game.Text(Chest(3) + "/label"), Label(1, 3));
}

}  // namespace
}  // namespace rm
