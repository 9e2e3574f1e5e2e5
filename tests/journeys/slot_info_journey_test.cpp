#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* vest = "vest_moonplate_t3";
constexpr const char* blueprint = "blueprint_vest";
/// The first two levels of a slot cost 4 and 5 blueprints.
constexpr int firstLevelCost = 4;
constexpr int twoLevelsCost = 9;

/// A phone's screen, for pictures of the pop-ups over the gear's page.
GameDriver::Options Phone() {
    GameDriver::Options options;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    return options;
}

std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

/// At the menu of a new player, past the announcements of the shop and the gear, with the gear's page open.
void OpenTheGear(GameDriver& game) {
    LaunchTaughtPastAnnouncements(game);
    game.Tap("tab_equipment").RunFor(1);
}

/// Loot as a chest brings it.
void Grant(GameDriver& game, const Json& items) {
    game.Send(Json{{"do", "grant"}, {"items", items}}.dump());
    game.RunFrames(2);
}

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

/// How many of an item the client and the back end hold.
std::pair<int, int> Held(GameDriver& game, const std::string& itemId) {
    const Json profile = Profile(game);
    const auto count = [&](const Json& side) {
        int total = 0;
        // Each instance is [item id, count].
        for (const auto& [instance, item] : side.at("items").items()) {
            if (item.at(0) == itemId) total += item.at(1).get<int>();
        }
        return total;
    };
    return {count(profile.at("client")), count(profile.at("backend"))};
}

int Health(GameDriver& game) {
    return static_cast<int>(std::lround(Json::parse(game.Send(R"({"do":"stats"})")).at("health").get<double>()));
}

/// The header's combat power, read past the glyph that leads it.
int Power(GameDriver& game) {
    const std::string shown = game.Text("power/count");
    return std::stoi(shown.substr(shown.find_last_of('>') + 1));
}

/// Puts a piece from the pack on through its pop-up, and waits for it to land in its slot.
void PutOn(GameDriver& game, const std::string& piece) {
    game.Tap("pieces/" + piece);
    game.WaitUntil([&] { return game.IsTappable("equip"); }, "the piece's pop-up");
    game.Tap("equip").RunFor(1.5);
}

/// As a player who closes the game and opens it again, back on the gear's page.
void RelaunchToTheGear(GameDriver& game) {
    game.Relaunch();
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu" && game.IsTappable("tab_equipment"); }, "the menu");
    game.Tap("tab_equipment").RunFor(1);
}

void OpenTheWornVest(GameDriver& game) {
    game.Tap("slot_vest/worn");
    game.WaitUntil([&] { return game.IsTappable("unequip"); }, "the worn piece's pop-up");
}

void Close(GameDriver& game) {
    game.Tap("panel/close").RunFor(1);
}

TEST(SlotInfoJourney, ALevelledVestIsPaidForOnceMakesTheHeroStrongerAndLastsIntoARelaunchAndTheRun) {
    GameDriver game(Phone());
    OpenTheGear(game);
    Grant(game, {{vest, 1}, {blueprint, twoLevelsCost + 2}});
    const int bare = Health(game);
    PutOn(game, vest);
    ASSERT_TRUE(game.IsShowing("slot_vest/worn"));
    const int worn = Health(game);
    EXPECT_GT(worn, bare);

    OpenTheWornVest(game);
    game.Screenshot(PictureOf("slot_info_over_the_gear"));
    const int power = Power(game);
    // A quick run of taps buys one level: the button waits for its shine.
    for (int tap = 0; tap < 4; ++tap) game.Tap("level_up");
    game.RunFor(1);
    EXPECT_EQ(Held(game, blueprint),
              std::make_pair(twoLevelsCost + 2 - firstLevelCost, twoLevelsCost + 2 - firstLevelCost));
    game.Tap("level_up").RunFor(1);
    EXPECT_EQ(Held(game, blueprint), std::make_pair(2, 2)) << "two levels, each paid once";
    EXPECT_EQ(game.Text("card/level/pill/text"), "<color=yellow>3</color>/100");
    EXPECT_TRUE(game.IsShowing("level_up_short")) << "too few blueprints for the third";
    game.Tap("level_up_short").RunFor(1);
    EXPECT_EQ(Held(game, blueprint), std::make_pair(2, 2)) << "the refusal changes nothing";
    Close(game);
    const int levelled = Health(game);
    EXPECT_GT(levelled, worn);
    EXPECT_GT(Power(game), power);

    RelaunchToTheGear(game);
    EXPECT_TRUE(game.IsShowing("slot_vest/worn"));
    EXPECT_EQ(Health(game), levelled);
    EXPECT_EQ(Held(game, blueprint), std::make_pair(2, 2));
    OpenTheWornVest(game);
    EXPECT_EQ(game.Text("card/level/pill/text"), "<color=yellow>3</color>/100") << "the slot kept its levels";
    Close(game);

    game.Tap("tab_world").RunFor(1);
    game.Tap("play");
    game.WaitUntil([&] { return game.ActiveScene() == "Gameplay_Enemies" && game.Exists("hero"); }, "the run");
    EXPECT_EQ(Health(game), levelled) << "the run's hero wears the levelled vest";
}

TEST(SlotInfoJourney, TakingThePieceOffEmptiesTheSlotAndStaysOffAfterARelaunch) {
    GameDriver game;
    OpenTheGear(game);
    const int bare = Health(game);
    Grant(game, {{vest, 1}});
    PutOn(game, vest);
    OpenTheWornVest(game);
    game.Tap("unequip").RunFor(1.5);
    EXPECT_TRUE(game.IsShowing("slot_vest/empty"));
    EXPECT_TRUE(game.IsShowing(std::string("pieces/") + vest)) << "back in the pack";
    EXPECT_EQ(Health(game), bare);

    RelaunchToTheGear(game);
    EXPECT_TRUE(game.IsShowing("slot_vest/empty"));
    EXPECT_EQ(Health(game), bare);
}

}  // namespace
}  // namespace rm
