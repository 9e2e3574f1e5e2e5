#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

const std::string titleFile = "data/title/title_data.json";
const std::string popUp = "energy replenish pop-up/panel/body/";
const std::string watch = popUp + "ad_row/below/buttons/watch";
const std::string watchSpent = popUp + "ad_row/below/buttons/watch_spent";
const std::string buy = popUp + "gem_row/below/buttons/buy";
const std::string adsLeft = popUp + "ad_row/below/count/left";
const std::string gemsLeft = popUp + "gem_row/below/count/left";

/// The shipped title data with the energy's maximum and the second gem refill's price changed.
std::string TitleData(int max, int secondGemPrice) {
    Json title = Json::parse(AlteredAssets::Shipped(titleFile));
    Json& energy = title.at("energy_info");
    energy["max"] = max;
    energy["replenishPopUpInfo"]["hcPurchase"][1]["cost"]["virtualCurrencies"]["HC"] = secondGemPrice;
    return title.dump();
}

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}
int Energy(GameDriver& game) {
    return Profile(game).at("energy").get<int>();
}
/// The gems as the client shows them, once the back end agrees.
int Gems(GameDriver& game) {
    const Json profile = Profile(game);
    EXPECT_EQ(profile.at("client").at("HC"), profile.at("backend").at("HC")) << "the client and the back end disagree";
    return profile.at("client").at("HC").get<int>();
}

void AtTheMenu(GameDriver& game) {
    RunBot bot(game);
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
}

/// Spends all but 10 of a new player's energy, as Plays would.
void DownToTen(GameDriver& game) {
    const int spend = Energy(game) - 10;
    ASSERT_EQ(game.Send(R"({"do":"spend_energy","amount":)" + std::to_string(spend) + "}"), "true");
}

/// A new player on title data of the energy's maximum and the second gem refill's price, at the menu with 10 energy
/// left.
struct RefillingPlayer {
    RefillingPlayer(int max, int secondGemPrice)
        : assets(TitleData(max, secondGemPrice), titleFile), game({.assetsFolder = assets.root}) {
        LaunchTaught(game);
        AtTheMenu(game);
        DownToTen(game);
    }

    const AlteredAssets assets;
    GameDriver game;
};

void OpenRefills(GameDriver& game) {
    game.Tap("strip/energy");
    game.WaitUntil([&] { return game.IsTappable(buy) || game.IsTappable(popUp + "gem_row/below/buttons/buy_spent"); },
                   "the refill pop-up");
}

/// A new player down to 10 of 100 energy, with 60 gems: ads give 10 twice, gems 30 for 30, then for 50.
TEST(EnergyJourney, RefillsByAdAndByGemsChangeOnceEachAndSurviveARelaunch) {
    RefillingPlayer player(100, 50);
    GameDriver& game = player.game;
    ASSERT_EQ(Energy(game), 10);
    ASSERT_EQ(Gems(game), 60);
    OpenRefills(game);
    EXPECT_EQ(game.Text(adsLeft), "<color=green>2/2</color>");
    EXPECT_EQ(game.Text(gemsLeft), "<color=green>3/3</color>");

    game.ScriptAds({"fail"});
    game.Tap(watch).RunFor(5);
    EXPECT_EQ(Energy(game), 10) << "an ad that does not show gives nothing";
    EXPECT_EQ(game.Text(adsLeft), "<color=green>2/2</color>");

    for (const int after : {20, 30}) {
        game.Tap(watch);
        game.WaitUntil([&] { return Energy(game) == after; }, "the ad's energy");
        game.WaitUntil([&] { return !game.IsInputLocked(); }, "the ad's end");
    }
    EXPECT_EQ(game.Text(adsLeft), "<color=red>0/2</color>");
    EXPECT_FALSE(game.IsShowing(watch));
    game.Tap(watchSpent).RunFor(5);
    EXPECT_EQ(Energy(game), 30) << "no ad refill is left today";
    EXPECT_EQ(Gems(game), 60) << "ads cost nothing";

    game.Tap(buy).RunFor(1);
    EXPECT_EQ(Energy(game), 60);
    EXPECT_EQ(Gems(game), 30);
    EXPECT_EQ(game.Text(gemsLeft), "<color=green>2/3</color>");
    game.Tap(buy).RunFor(1);
    EXPECT_EQ(Energy(game), 60) << "30 gems do not pay 50";
    EXPECT_EQ(Gems(game), 30);

    game.Relaunch();
    AtTheMenu(game);
    EXPECT_EQ(Energy(game), 60);
    EXPECT_EQ(Gems(game), 30);
    OpenRefills(game);
    EXPECT_EQ(game.Text(adsLeft), "<color=red>0/2</color>") << "the day's refills are kept";
    EXPECT_EQ(game.Text(gemsLeft), "<color=green>2/3</color>");
}

/// A new player down to 10 of 30 energy: a refill for gems fills it, and the pop-up goes; a second quick tap where
/// its button was buys nothing, though the next refill would cost only 20.
TEST(EnergyJourney, QuickTapsOnARefillThatFillsTheEnergyPayOnce) {
    RefillingPlayer player(30, 20);
    GameDriver& game = player.game;
    OpenRefills(game);
    const Json buttons = Json::parse(game.Send(R"({"do":"children","name":")" + popUp + R"(gem_row/below/buttons"})"));
    Json at;
    for (const Json& button : buttons) {
        if (button.at("name") == "buy") at = button.at("at");
    }
    ASSERT_FALSE(at.is_null());
    game.TapAt(at[0].get<float>(), at[1].get<float>());
    game.TapAt(at[0].get<float>(), at[1].get<float>());
    game.RunFor(1);
    EXPECT_EQ(Energy(game), 40);
    EXPECT_EQ(Gems(game), 30);
    EXPECT_FALSE(game.Exists("energy replenish pop-up")) << "full energy closes it";
    ExpectProfileKeptAcrossARelaunch(game);
    EXPECT_EQ(Energy(game), 40);
}

/// The refills over the real menu, with the header above them, at both of a phone's shapes.
TEST(EnergyScreens, TheRefillsOverTheMenu) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    for (const int height : {1920, 2520}) {
        GameDriver game({.windowWidth = 1080, .windowHeight = height});
        LaunchTaught(game);
        AtTheMenu(game);
        DownToTen(game);
        OpenRefills(game);
        game.RunFor(1);
        game.Screenshot(folder / ("menu_energy_refill_" + std::to_string(height) + ".png"));
    }
}

}  // namespace
}  // namespace rm
