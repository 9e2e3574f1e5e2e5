#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "support/game_driver.h"
#include "support/menu_bot.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

/// The first two levels of a slot cost 4 and 5 blueprints.
constexpr int twoLevelsCost = 9;
constexpr int stageChests = 3;
constexpr int wornSlots = 6;
/// A level of the first tier's talents.
constexpr int firstTierPrice = 60;

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

int Held(GameDriver& game, const std::string& itemId) {
    int total = 0;
    // Kept, since a range over a part of a temporary outlives it.
    const Json profile = Profile(game);
    for (const auto& [instance, item] : profile.at("backend").at("items").items()) {
        if (item.at(0) == itemId) total += item.at(1).get<int>();
    }
    return total;
}

/// A player past the first stage, in the menu where Play waits.
void ArrivePastTheFirstStage(GameDriver& game, RunBot& hand) {
    LaunchTaught(game);
    game.Send(R"({"do":"stage_progress","stage":1})");
    game.Relaunch();
    ASSERT_TRUE(hand.ReachPlay()) << hand.LastResult().stoppedBy;
}

/// A piece for every slot, better and worse, and `scopes` units of the scope, the piece the pack lists last.
Json Pack(int scopes) {
    return {{"gun_flare_t1", 1},         {"gun_moonbeam_t4", 1},
            {"gun_blunderbuss_t2", 1},   {"vest_puffer_t2", 1},
            {"vest_moonplate_t3", 1},    {"gloves_storm_t4", 1},
            {"helmet_stag_t4", 1},       {"helmet_headlamp_t3", 1},
            {"backpack_rucksack_t3", 1}, {"scope_binoculars_t1", scopes}};
}

/// The bot that the balance soak's campaigns rely on spends as a player would: a player past the first stage, with
/// its chests to open, coins, a pack with pieces for every slot, better and worse, and the blueprints for two levels
/// of the gun's slot.
TEST(MenuBotJourney, AThriftyPlayerOpensHisChestsLearnsWearsTheBestAndLevelsIt) {
    GameDriver game;
    RunBot hand(game);
    ASSERT_NO_FATAL_FAILURE(ArrivePastTheFirstStage(game, hand));
    Json pack = Pack(1);
    pack["blueprint_gun"] = twoLevelsCost;
    game.Send(Json{{"do", "grant"}, {"items", pack}}.dump());
    const Json bare = Json::parse(game.Send(R"({"do":"stats"})"));

    MenuBot bot(game, hand, false);
    ASSERT_TRUE(bot.SpendAll()) << hand.LastResult().stoppedBy;
    EXPECT_EQ(bot.Total().stageChests, stageChests) << "the first stage's three, and no more";
    EXPECT_GT(bot.Total().talentLevels, 0);
    EXPECT_GT(bot.Total().chestsOpened, 0) << "the gems he starts with and the stage chests' open a shop chest";
    EXPECT_LT(Profile(game).at("client").at("SC").get<int>(), firstTierPrice)
        << "every level his coins buy, the shop chest's coins too, before he plays";
    EXPECT_EQ(bot.Total().piecesWorn, wornSlots) << "the best piece of each slot, and none that is no better";
    EXPECT_TRUE(game.IsShowing("slot_scope/worn")) << "the last piece of the pack too";
    EXPECT_EQ(bot.Total().gearLevels, 2);
    EXPECT_EQ(Held(game, "blueprint_gun"), 0) << "the levels are paid for and kept";
    const Json dressed = Json::parse(game.Send(R"({"do":"stats"})"));
    EXPECT_GT(dressed.at("attack").get<double>(), bare.at("attack").get<double>());
    EXPECT_GT(dressed.at("health").get<double>(), bare.at("health").get<double>());
    EXPECT_TRUE(game.IsTappable("play")) << "the bot ends where a run begins";
    EXPECT_EQ(Profile(game).at("client"), Profile(game).at("backend"));
}

/// Two alike units of a piece share the name the page gives them, and the one the pack lists last lies under the
/// tab bar until the list is dragged up: the bot still finds it better and puts it on.
TEST(MenuBotJourney, PutsOnAPieceHeldTwiceFromTheFootOfThePack) {
    GameDriver game;
    RunBot hand(game);
    ASSERT_NO_FATAL_FAILURE(ArrivePastTheFirstStage(game, hand));
    game.Send(Json{{"do", "grant"}, {"items", Pack(2)}}.dump());

    MenuBot bot(game, hand, false);
    ASSERT_TRUE(bot.SpendAll()) << hand.LastResult().stoppedBy;
    EXPECT_EQ(bot.Total().piecesWorn, wornSlots);
    EXPECT_TRUE(game.IsShowing("slot_scope/worn"));
}

}  // namespace
}  // namespace rm
