#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;
/// As the shipped data gives them.
constexpr int freeGems = 30;
constexpr int cardGems = 20;
/// Privilege cards come with the third stage.
constexpr int cardsStage = 2;

const std::string stagesFile = "data/stages.json";
const std::string cardsButton = "privilege_cards";
const std::string cardsDot = "privilege_cards/red_dot";
const std::string popUp = "privilege cards pop-up/panel/body/";
const std::string giftPart = popUp + "free_gift/below/right";
const std::string claim = giftPart + "/claim";
const std::string claimed = giftPart + "/claimed";
const std::string cardSlot = popUp + "no_ads/gifts/daily/slot";
const std::string cardOwned = popUp + "no_ads/top/owned";
const std::string closeButton = "privilege cards pop-up/panel/close";

/// The shipped stages, the first with enemies that fell the hero at their first blow and that nothing stops.
std::string DeadlyFirstStage() {
    constexpr int deadlyDamage = 100000;
    constexpr int endlessHealth = 1000000;
    Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    stages.at("stages").at(0)["stageEnemyBaseDamage"] = deadlyDamage;
    stages.at("stages").at(0)["stageEnemyBaseHealth"] = endlessHealth;
    return stages.dump();
}

/// The gems as the client shows them, once the back end agrees.
int Gems(GameDriver& game) {
    const Json profile = Json::parse(game.Send(R"({"do":"profile"})"));
    EXPECT_EQ(profile.at("client").at("HC"), profile.at("backend").at("HC")) << "the client and the back end disagree";
    return profile.at("client").at("HC").get<int>();
}

/// Clears what the menu announces until the privilege cards' button can be pressed.
void ReachTheCards(GameDriver& game) {
    RunBot bot(game);
    game.WaitUntil(
        [&] {
            if (game.IsTappable(cardsButton)) return true;
            bot.ReachPlay();
            return game.IsTappable(cardsButton);
        },
        "the privilege cards' button");
}

/// A player who has been through the tutorials and reached the third stage, at the menu, the cards announced.
void PlayerOfTheThirdStage(GameDriver& game) {
    game.Launch();
    game.WaitUntil([&] { return game.ActiveScene() != "Splash" && game.ActiveScene() != "Loading"; },
                   "the start-up to end");
    game.Send(R"({"do":"finish_tutorials"})");
    game.Send(R"({"do":"stage_progress","stage":)" + std::to_string(cardsStage) + "}");
    game.Relaunch();
    ReachTheCards(game);
}

void OpenCards(GameDriver& game) {
    game.Tap(cardsButton);
    game.WaitUntil([&] { return game.IsTappable(closeButton); }, "the privilege cards' pop-up");
}

void CloseCards(GameDriver& game) {
    game.Tap(closeButton);
    game.WaitUntil([&] { return !game.Exists(closeButton); }, "the pop-up to close");
}

/// Two taps where the object lies, as quick as a finger makes them.
void DoubleTap(GameDriver& game, const std::string& parent, const std::string& child) {
    const Json children = Json::parse(game.Send(R"({"do":"children","name":")" + parent + R"("})"));
    for (const Json& each : children) {
        if (each.at("name") != child) continue;
        const Json& at = each.at("at");
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        game.RunFor(1);
        return;
    }
    ADD_FAILURE() << "no " << child << " under " << parent;
}

/// A new day's login reward opens the missions over whatever shows on the world tab; closed, what lay beneath is
/// there again.
void CloseTheNewDaysLogin(GameDriver& game) {
    const std::string missions = "missions pop-up/panel/close";
    game.WaitUntil([&] { return game.IsTappable(missions); }, "the new day's login", 5);
    game.Tap(missions);
    game.WaitUntil([&] { return !game.Exists(missions) && !game.IsInputLocked(); }, "the missions to close");
}

/// Moves the game's clock to `secondsBefore` seconds ahead of the next UTC midnight.
void ToMidnight(GameDriver& game, std::int64_t secondsBefore) {
    const std::int64_t now = game.ClockNow();
    const std::int64_t midnight = (now / secondsPerDay + 1) * secondsPerDay;
    game.MoveClock(midnight - now - secondsBefore).RunFor(1);
}

TEST(GiftsJourney, TheFreeGiftIsClaimedOnceEachUtcDayAndARelaunchKeepsIt) {
    GameDriver game;
    PlayerOfTheThirdStage(game);
    EXPECT_TRUE(game.IsShowing(cardsDot)) << "a gift waits on the first day";
    const int before = Gems(game);

    OpenCards(game);
    EXPECT_FALSE(game.IsShowing(cardOwned)) << "a new player has no no-ads card";
    DoubleTap(game, giftPart, "claim");
    EXPECT_EQ(Gems(game), before + freeGems) << "a double tap claims once";
    EXPECT_TRUE(game.IsShowing(claimed));
    CloseCards(game);
    EXPECT_FALSE(game.IsShowing(cardsDot));

    game.Relaunch();
    ReachTheCards(game);
    EXPECT_FALSE(game.IsShowing(cardsDot)) << "claimed stays claimed";
    OpenCards(game);
    EXPECT_FALSE(game.IsTappable(claim));
    EXPECT_TRUE(game.IsShowing(claimed));

    ToMidnight(game, 30);
    EXPECT_FALSE(game.IsTappable(claim)) << "still the same UTC day";
    game.MoveClock(60).RunFor(1);
    CloseTheNewDaysLogin(game);
    EXPECT_TRUE(game.IsTappable(claim)) << "the next day's gift, while the pop-up is open";
    game.Tap(claim).RunFor(1);
    EXPECT_EQ(Gems(game), before + 2 * freeGems);
    CloseCards(game);

    game.MoveClock(-secondsPerDay).RunFor(1);
    OpenCards(game);
    EXPECT_FALSE(game.IsTappable(claim)) << "setting the clock back gives no gift";
    CloseCards(game);
    game.MoveClock(2 * secondsPerDay).RunFor(1);
    CloseTheNewDaysLogin(game);
    EXPECT_TRUE(game.IsShowing(cardsDot)) << "a day on, the dot says so";
    OpenCards(game);
    game.Tap(claim).RunFor(1);
    EXPECT_EQ(Gems(game), before + 3 * freeGems);
}

TEST(GiftsJourney, AnOwnedNoAdsCardGivesItsDailyGemsAndSkipsTheAds) {
    GameDriver game;
    PlayerOfTheThirdStage(game);
    game.Send(R"({"do":"grant","items":{"noads_card":1}})");
    game.Relaunch();
    ReachTheCards(game);
    const int before = Gems(game);

    OpenCards(game);
    EXPECT_TRUE(game.IsShowing(cardOwned));
    EXPECT_TRUE(game.IsShowing(popUp + "no_ads/gifts/daily/red_dot"));
    DoubleTap(game, popUp + "no_ads/gifts/daily", "slot");
    EXPECT_EQ(Gems(game), before + cardGems) << "the card's gift, once";
    game.Tap(claim).RunFor(1);
    EXPECT_EQ(Gems(game), before + cardGems + freeGems) << "and the free gift beside it";
    CloseCards(game);
    EXPECT_FALSE(game.IsShowing(cardsDot));

    game.Relaunch();
    ReachTheCards(game);
    OpenCards(game);
    game.Tap(cardSlot).RunFor(1);
    EXPECT_EQ(Gems(game), before + cardGems + freeGems) << "taken today, kept across the relaunch";
    CloseCards(game);

    // A refill paid by an ad: with the card it is granted at once, and no ad shows.
    const auto energy = [&game] { return Json::parse(game.Send(R"({"do":"profile"})")).at("energy").get<int>(); };
    const int left = 10;
    ASSERT_EQ(game.Send(R"({"do":"spend_energy","amount":)" + std::to_string(energy() - left) + "}"), "true");
    game.Tap("strip/energy");
    const std::string watch = "energy replenish pop-up/panel/body/ad_row/below/buttons/watch";
    game.WaitUntil([&] { return game.IsTappable(watch); }, "the refill pop-up");
    game.Tap(watch).RunFor(1);
    EXPECT_GT(energy(), left);
    EXPECT_EQ(Json::parse(game.Send(R"({"do":"ads_shown"})")), Json::array()) << "no ad was shown";
}

/// In a run, the card answers the revive offer's ad at once: the ad that would have been skipped never shows.
TEST(GiftsJourney, WithTheNoAdsCardTheReviveOfferRaisesTheHeroWithoutAnAd) {
    const AlteredAssets assets(DeadlyFirstStage(), stagesFile);
    GameDriver game({.assetsFolder = assets.root});
    LaunchTaught(game);
    RunBot bot(game, {.revive = RunBot::Revive::Watch});
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    game.Send(R"({"do":"finish_tutorials"})");
    game.Send(R"({"do":"grant","items":{"noads_card":1}})");
    game.Relaunch();
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    game.ScriptAds({"skip"});
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.revivesOffered, 1);
    EXPECT_TRUE(run.revived) << "granted at once, though an ad would have been skipped";
    EXPECT_EQ(Json::parse(game.Send(R"({"do":"ads_shown"})")), Json::array());
}

}  // namespace
}  // namespace rm
