/*
 * Asks the running game for its profile as JSON and compares the client's part with the back
 * end's, before and after a relaunch.
 */
#include "support/kept_profile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/game_driver.h"
#include "support/run_bot.h"

namespace rm {
namespace {

using Json = nlohmann::json;

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

}  // namespace

void ExpectProfileKeptAcrossARelaunch(GameDriver& game) {
    const Json before = Profile(game);
    // A fatal failure returns from this function only, before the relaunch; the calling test
    // carries on.
    ASSERT_FALSE(before.at("client").is_null()) << "no player is loaded";
    EXPECT_EQ(before.at("client"), before.at("backend")) << "the client and the back end disagree";

    game.Relaunch();
    RunBot bot(game);
    ASSERT_TRUE(bot.ReachPlay()) << "after the relaunch, " << bot.LastResult().stoppedBy;
    const Json after = Profile(game);
    EXPECT_EQ(after.at("backend"), before.at("backend")) << "the back end did not load what it had";
    // Measured against the back end's earlier copy, so a disagreement already reported above does
    // not by itself fail again here.
    EXPECT_EQ(after.at("client"), before.at("backend")) << "the client did not load what the back end had";
}

StageProgressShown ClientStageProgress(GameDriver& game) {
    // Needs a loaded player: on a null client the lookup throws. A stage of [3, 12] gives stageId
    // 3 and dayRecord 12.
    const Json progress = Profile(game).at("client").at("stage");
    return {progress.at(0).get<int>(), progress.at(1).get<int>()};
}

}  // namespace rm
