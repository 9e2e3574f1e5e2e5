#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr int shopTab = 0;
constexpr int woodPrice = 60;
constexpr int goldPrice = 320;
/// Ads are first loaded this long after the game starts.
constexpr double adsLoaded = 25;

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

int Gems(GameDriver& game) {
    const Json profile = Profile(game);
    EXPECT_EQ(profile.at("client").at("HC"), profile.at("backend").at("HC")) << "the client and the back end disagree";
    return profile.at("backend").at("HC").get<int>();
}

/// What the back end holds of gear, keys and the like: each instance, and each use of one that counts its uses.
int Owned(GameDriver& game) {
    int owned = 0;
    for (const Json& item : Profile(game).at("backend").at("items")) owned += 1 + item.at(1).get<int>();
    return owned;
}

/// The starting purse of a player who has saved up gems.
std::string GemsSavedUp(int gems) {
    return R"([{"CurrencyCode":"HC","InitialDeposit":)" + std::to_string(gems) +
           R"(},{"CurrencyCode":"SC","InitialDeposit":500},{"CurrencyCode":"EN","InitialDeposit":30,"RechargeRate":5,"RechargeMax":30}])";
}

/// The shop's page, as a player who has earned it finds it.
void OpenTheShop(GameDriver& game) {
    game.Launch();
    game.RunFor(0.5);
    game.Send(R"({"do":"unlock_tab","index":)" + std::to_string(shopTab) + "}");
    game.Tap("tab_shop").RunFor(1);
    game.WaitUntil([&] { return game.IsTappable("chest_t1/title"); }, "the shop's page");
}

/// Taps through the chest's cards and summary until the shop shows again.
void TapThroughTheOpening(GameDriver& game) {
    game.WaitUntil(
        [&] {
            if (game.IsTappable("chest_t1/title")) return true;
            if (game.IsTappable("tap_area")) game.Tap("tap_area");
            game.RunFor(0.5);
            return false;
        },
        "the shop after the opening");
}

GameDriver::Options MainMenuOn(const AlteredAssets& assets) {
    GameDriver::Options options;
    options.firstScene = "Main Menu";
    options.assetsFolder = assets.root;
    return options;
}

std::vector<float> Centre(GameDriver& game, const std::string& card, const std::string& button) {
    for (const Json& child : Json::parse(game.Send(R"({"do":"children","name":")" + card + R"("})"))) {
        if (child.at("name") == button) return child.at("at").get<std::vector<float>>();
    }
    ADD_FAILURE() << "no " << card << "/" << button;
    return {0, 0};
}

TEST(ShopJourney, GemsBuyOneChestHoweverFastTheTapsAndTheGearArrivesUnworn) {
    AlteredAssets assets(GemsSavedUp(1000), "data/title/initial_currency.json");
    GameDriver game(MainMenuOn(assets));
    OpenTheShop(game);
    const std::string power = game.Text("power/count");
    const int owned = Owned(game);
    ASSERT_EQ(Gems(game), 1000);

    // The chest is free for an ad, so its gem button stands beside that one.
    const std::vector<float> buy = Centre(game, "chest_t1", "buy");
    for (int tap = 0; tap < 3; ++tap) game.TapAt(buy[0], buy[1]);
    TapThroughTheOpening(game);
    EXPECT_EQ(Gems(game), 1000 - woodPrice) << "charged once";
    EXPECT_GT(Owned(game), owned) << "the gear is the player's";
    EXPECT_EQ(game.Text("power/count"), power) << "gear counts once worn, not before";
    EXPECT_THAT(game.Text("chest_t1/milestone"), testing::HasSubstr("9"));

    // Ten gold chests cost more than is left: the button refuses and nothing changes.
    game.Tap("chest_t3/buy_x10").RunFor(0.5);
    EXPECT_EQ(Gems(game), 1000 - woodPrice);
    EXPECT_TRUE(game.IsTappable("chest_t3/title")) << "no chest opens and no pop-up asks for coins";
    EXPECT_FALSE(game.Exists("not enough coins"));

    game.Tap("chest_t3/buy_x1");
    TapThroughTheOpening(game);
    EXPECT_EQ(Gems(game), 1000 - woodPrice - goldPrice);
    ExpectProfileKeptAcrossARelaunch(game);
}

TEST(ShopJourney, AFreeChestWaitsForItsAdThenItsMilestoneKeysOpenMore) {
    // The wooden chest's milestone pays at every opening, with keys.
    std::string title = AlteredAssets::Shipped("data/title/title_data.json");
    const std::string shipped = R"("t3_10": {
                    "requiredOpenings": 10,
                    "reward": {
                        "guaranteed": {
                            "itemSets": [)";
    const std::size_t at = title.find(shipped);
    ASSERT_NE(at, std::string::npos);
    title.replace(at, shipped.size(), R"("t3_10": {
                    "requiredOpenings": 1,
                    "reward": {
                        "guaranteed": {
                            "items": {"chest_key_t1": {"min": 3, "max": 3, "multiple": 1}},
                            "itemSets": [)");
    AlteredAssets assets(title, "data/title/title_data.json");
    GameDriver game(MainMenuOn(assets));
    OpenTheShop(game);
    const int gems = Gems(game);
    const int owned = Owned(game);

    game.ScriptAds({"fail"});
    game.RunFor(adsLoaded);
    game.Tap("chest_t1/ad").RunFor(1);
    EXPECT_EQ(Owned(game), owned) << "no ad, no chest";
    EXPECT_TRUE(game.IsTappable("chest_t1/ad")) << "and it is still free";

    game.Tap("chest_t1/ad");
    TapThroughTheOpening(game);
    EXPECT_FALSE(game.IsShowing("chest_t1/ad")) << "once a day, and no more";
    EXPECT_TRUE(game.IsShowing("chest_t1/free_in"));
    EXPECT_EQ(game.Text("chest_t1/buy_solo/label"), "<sprite=34><color=#b6f758>3</color>/1");
    const int afterAd = Owned(game);
    EXPECT_GT(afterAd, owned);

    game.Tap("chest_t1/buy_solo");
    TapThroughTheOpening(game);
    EXPECT_EQ(Gems(game), gems) << "keys, not gems";
    EXPECT_GT(Owned(game), afterAd);
    ExpectProfileKeptAcrossARelaunch(game);
}

}  // namespace
}  // namespace rm
