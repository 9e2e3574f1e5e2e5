#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr int woodPrice = 60;
constexpr int goldPrice = 320;
/// Ads are first loaded this long after the game starts.
constexpr double adsLoaded = 25;
constexpr double adsReloaded = 12;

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
    const Json profile = Profile(game);
    int owned = 0;
    for (const Json& item : profile.at("backend").at("items")) owned += 1 + item.at(1).get<int>();
    return owned;
}

/// The starting purse of a player who has saved up gems.
std::string GemsSavedUp(int gems) {
    return R"([{"CurrencyCode":"HC","InitialDeposit":)" + std::to_string(gems) +
           R"(},{"CurrencyCode":"SC","InitialDeposit":500},{"CurrencyCode":"EN","InitialDeposit":30,"RechargeRate":5,"RechargeMax":30}])";
}

/// The shop's page, as a new player finds it once the menu has announced it.
void OpenTheShop(GameDriver& game) {
    LaunchTaught(game);
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu");
    game.WaitUntil(
        [&] {
            if (game.IsTappable("unlock feature/tap_area")) game.Tap("unlock feature/tap_area").RunFor(1);
            return !game.Exists("unlock feature/tap_area") && game.IsTappable("tab_shop");
        },
        "the announcements to end");
    game.Tap("tab_shop").RunFor(1);
    game.WaitUntil([&] { return game.IsTappable("chest_t1/info"); }, "the shop's page");
}

/// Taps through the chest's cards and summary until the shop shows the chest's card again.
void TapThroughTheOpening(GameDriver& game, const std::string& chest = "chest_t1") {
    game.WaitUntil(
        [&] {
            if (game.IsTappable(chest + "/info")) return true;
            if (game.IsTappable("tap_area")) game.Tap("tap_area");
            game.RunFor(0.5);
            return false;
        },
        "the shop after the opening");
}

GameDriver::Options On(const AlteredAssets& assets) {
    GameDriver::Options options;
    options.assetsFolder = assets.root;
    return options;
}

/// Swipes the shop's list up to its last chest.
void ScrollDown(GameDriver& game) {
    for (int swipe = 0; swipe < 2; ++swipe) game.DragAt(0.5f, 0.75f, 0.5f, 0.25f).RunFor(1);
}

std::vector<float> Centre(GameDriver& game, const std::string& card, const std::string& button) {
    const Json children = Json::parse(game.Send(R"({"do":"children","name":")" + card + R"("})"));
    for (const Json& child : children) {
        if (child.at("name") == button) return child.at("at").get<std::vector<float>>();
    }
    ADD_FAILURE() << "no " << card << "/" << button;
    return {0, 0};
}

TEST(ShopJourney, GemsBuyOneChestHoweverFastTheTapsAndTheGearArrivesUnworn) {
    AlteredAssets assets(GemsSavedUp(1000), "data/title/initial_currency.json");
    GameDriver game(On(assets));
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
    ScrollDown(game);
    game.Tap("chest_t3/buy_x10").RunFor(0.5);
    EXPECT_EQ(Gems(game), 1000 - woodPrice);
    EXPECT_TRUE(game.IsTappable("chest_t3/info")) << "no chest opens and no pop-up asks for coins";
    EXPECT_FALSE(game.Exists("not enough coins"));

    game.Tap("chest_t3/buy_x1");
    TapThroughTheOpening(game, "chest_t3");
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
    GameDriver game(On(assets));
    OpenTheShop(game);
    const int gems = Gems(game);
    const int owned = Owned(game);

    game.ScriptAds({"fail"});
    game.RunFor(adsLoaded);
    game.Tap("chest_t1/ad").RunFor(1);
    EXPECT_EQ(Owned(game), owned) << "no ad, no chest";
    EXPECT_TRUE(game.IsTappable("chest_t1/ad")) << "and it is still free";

    // The next ad is loaded in its own time.
    game.RunFor(adsReloaded);
    game.Tap("chest_t1/ad").RunFor(1);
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

    // The list scrolls up and down; a sideways swipe on it turns the page.
    game.DragAt(0.8f, 0.5f, 0.1f, 0.5f).RunFor(1);
    EXPECT_TRUE(game.IsShowing("tab_equipment/label"));
    EXPECT_FALSE(game.IsShowing("tab_shop/label"));
    ExpectProfileKeptAcrossARelaunch(game);
    game.Tap("tab_shop").RunFor(1);
    EXPECT_TRUE(game.IsShowing("chest_t1/free_in")) << "the free chest still waits after a relaunch";
    EXPECT_FALSE(game.IsShowing("chest_t1/ad"));
}

TEST(ShopJourney, AClockSetBackAfterTheFreeChestCameDueAgainOffersNoAdUntilItIsDueOnTheNewTime) {
    constexpr std::int64_t hour = 3600;
    GameDriver game;
    OpenTheShop(game);
    game.RunFor(adsLoaded);
    game.Tap("chest_t1/ad").RunFor(1);
    TapThroughTheOpening(game);
    const int owned = Owned(game);

    // A night's sleep: the free chest is due again, and its ad is ready.
    game.Background(9 * hour).RunFor(adsReloaded);
    ASSERT_TRUE(game.IsTappable("chest_t1/ad"));
    game.MoveClock(-48 * hour).RunFor(1);
    // The back end would refuse the opening after the ad: none is shown, and the countdown tells the new wait.
    game.Tap("chest_t1/ad").RunFor(1);
    EXPECT_FALSE(game.IsShowing("chest_t1/ad"));
    EXPECT_TRUE(game.IsShowing("chest_t1/free_in"));
    EXPECT_FALSE(game.IsShowing("open_container/tap_area"));
    EXPECT_EQ(Owned(game), owned);

    game.MoveClock(48 * hour).RunFor(1);
    ASSERT_TRUE(game.IsTappable("chest_t1/ad")) << "due again on the new time";
    game.Tap("chest_t1/ad").RunFor(1);
    TapThroughTheOpening(game);
    EXPECT_GT(Owned(game), owned);
    EXPECT_FALSE(game.IsShowing("chest_t1/ad"));
}

TEST(ShopScreens, TheShopInTheMenuAtBothAspects) {
    for (const auto& [name, height] : {std::pair{"9x16", 1920}, std::pair{"9x21", 2520}}) {
        GameDriver::Options options;
        options.windowWidth = 1080;
        options.windowHeight = height;
        GameDriver game(options);
        OpenTheShop(game);
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        game.Screenshot(folder / (std::string("shop_menu_") + name + ".png"));
    }
}

}  // namespace
}  // namespace rm
