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

constexpr const char* talentsFile = "data/talents.json";
constexpr int levelsPerTier = 30;
/// The pop-ups' intros and the delay before a tap may close them, with room to spare.
constexpr double popUpSeconds = 2;

/// The shipped tree cut to three tiers, the first at a coin a level and the second at two, so that a new player's
/// coins carry him through both: the third, the last, sells nothing.
std::string CheapTree() {
    Json tree = Json::parse(AlteredAssets::Shipped(talentsFile));
    Json& tiers = tree.at("tiers");
    tiers.erase(tiers.begin() + 3, tiers.end());
    tiers[0]["stats"]["cost"]["SC"] = 1;
    tiers[1]["stats"]["cost"]["SC"] = 2;
    return tree.dump();
}

Json Send(GameDriver& game, const std::string& command) {
    return Json::parse(game.Send(R"({"do":")" + command + R"("})"));
}

int ClientCoins(GameDriver& game) {
    return Send(game, "profile").at("client").at("SC").get<int>();
}

/// The number at the end of the header's combat power.
int CombatPower(GameDriver& game) {
    const std::string shown = game.Text("power/count");
    return std::stoi(shown.substr(shown.find_last_of('>') + 1));
}

/// A player whose talents have just been unlocked, on the talents page: the talent intro done, the game opened
/// again, its announcement tapped through.
void OpenTalents(GameDriver& game, RunBot& bot) {
    LaunchTaught(game);
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    game.Send(R"({"do":"finish_tutorials"})");
    game.Relaunch();
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    game.Tap("tab_talents").RunFor(1);
    ASSERT_TRUE(game.IsTappable("slot_attack/buy")) << "the talents page is open";
}

/// Taps a stat's buy button, then taps away whatever it announced once it may be dismissed.
void Buy(GameDriver& game, const std::string& stat) {
    game.Tap("slot_" + stat + "/buy");
    for (const char* popUp : {"talent reward pop-up", "talent gain pop-up", "talent tier-up pop-up"}) {
        if (!game.Exists(popUp)) continue;
        game.RunFor(popUpSeconds);
        // The dimmed screen, above the pop-up's panel.
        game.TapAt(0.5f, 0.05f).RunFor(1);
        game.WaitUntil([&] { return !game.Exists(popUp) && !game.IsInputLocked(); }, "the pop-up to close");
    }
}

/// Thirty levels, or any number, fill a tier evenly from its first: a stat that reached the cap is passed by.
void BuyInTurn(GameDriver& game, int levels) {
    const char* stats[] = {"attack", "health", "defense"};
    for (int i = 0; i < levels; ++i) Buy(game, stats[i % 3]);
}

TEST(TalentsJourney, TalentsLearnedThroughACheckpointAndATierStrengthenTheNextRunAndStay) {
    const AlteredAssets assets(CheapTree(), talentsFile);
    GameDriver game({.assetsFolder = assets.root});
    RunBot bot(game);
    OpenTalents(game, bot);
    const int coins = ClientCoins(game);
    const int power = CombatPower(game);
    const Json hero = Send(game, "hero_stats");

    BuyInTurn(game, levelsPerTier + 1);
    EXPECT_EQ(ClientCoins(game), coins - levelsPerTier * 1 - 2) << "thirty levels at a coin, one at two";
    const Json talents = Send(game, "talents");
    EXPECT_EQ(talents.at("client"), (Json{{"level", levelsPerTier + 1}, {"tier", 1}}));
    EXPECT_EQ(talents.at("backend"), talents.at("client"));
    game.RunFor(1);
    EXPECT_GT(CombatPower(game), power);

    ExpectProfileKeptAcrossARelaunch(game);
    EXPECT_EQ(Send(game, "talents"), talents) << "the talents survive a relaunch";

    game.Tap("play");
    game.WaitUntil([&] { return game.ActiveScene() == "Gameplay_Enemies" && !game.Exists("tab_world"); }, "the run");
    game.RunFor(1);
    const Json fighting = Send(game, "hero_stats");
    // A tier of ten levels a stat at 2 attack and 15 health each, its bonus of 5 and 40, then one attack of the next.
    EXPECT_EQ(fighting.at("attack").get<float>(), hero.at("attack").get<float>() + 20 + 5 + 3);
    EXPECT_EQ(fighting.at("health").get<float>(), hero.at("health").get<float>() + 150 + 40);
}

TEST(TalentsJourney, APlayerTooPoorOrTappingFastIsChargedForWhatHeGotAndNoMore) {
    GameDriver game;
    RunBot bot(game);
    OpenTalents(game, bot);
    const int coins = ClientCoins(game);
    // Fast taps, one after the other: a new player's coins buy eight levels of 60 and no ninth.
    for (int tap = 0; tap < 12; ++tap) game.Tap("slot_health/buy");
    game.RunFor(0.3);
    EXPECT_EQ(game.Text("toasts/toast/text"), "Not enough coins");
    EXPECT_EQ(ClientCoins(game), coins - 8 * 60);
    EXPECT_EQ(game.Text("slot_health/level"), "Level 8");
    const Json talents = Send(game, "talents");
    EXPECT_EQ(talents.at("client"), (Json{{"level", 8}, {"tier", 0}}));
    EXPECT_EQ(talents.at("backend"), talents.at("client"));
    ExpectProfileKeptAcrossARelaunch(game);
    EXPECT_EQ(Send(game, "talents"), talents);
}

TEST(TalentsJourney, TheLastTierSellsNothing) {
    const AlteredAssets assets(CheapTree(), talentsFile);
    GameDriver game({.assetsFolder = assets.root});
    RunBot bot(game);
    OpenTalents(game, bot);
    BuyInTurn(game, 2 * levelsPerTier);
    const int coins = ClientCoins(game);
    for (const char* stat : {"attack", "health", "defense"}) {
        EXPECT_EQ(game.Text(std::string("slot_") + stat + "/level"), "MAX") << stat;
        game.Tap(std::string("slot_") + stat + "/buy").RunFor(0.3);
        EXPECT_EQ(game.Text("toasts/toast/text"), "This talent is at its highest level");
    }
    EXPECT_EQ(ClientCoins(game), coins);
    EXPECT_EQ(Send(game, "talents").at("backend"), (Json{{"level", 2 * levelsPerTier}, {"tier", 2}}));
}

}  // namespace
}  // namespace rm
