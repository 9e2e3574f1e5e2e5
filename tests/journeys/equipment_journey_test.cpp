/*
 * Plays the equipment page through GameDriver on phone-shaped windows: a granted haul is listed
 * and scrolled, an empty pack fills up, and a gun is put on and followed into a run. What the page
 * shows is checked against the profile, the stats row and the run's hero, which are read through
 * driver commands. The tests start from a taught player past the announcements and open the
 * equipment tab before they look at its widgets. Along the way they save screenshots under the
 * working directory.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* pieces = "tab_equipment_page/scroll/content/inventory/grids/pieces";

std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

GameDriver::Options Phone(int height) {
    GameDriver::Options options;
    options.windowWidth = 1080;
    options.windowHeight = height;
    return options;
}

// The items must form a JSON object from item id to count. A braced list of pairs becomes one
// because each pair starts with a string; otherwise nlohmann would build an array. The two frames
// let the game act on the grant before the caller looks.
void Grant(GameDriver& game, const Json& items) {
    game.Send(Json{{"do", "grant"}, {"items", items}}.dump());
    game.RunFrames(2);
}

/// The pieces in the list, in its order, those scrolled out of view too.
std::vector<std::string> ListedPieces(GameDriver& game) {
    std::vector<std::string> names;
    // Without the hidden flag the answer would leave out pieces scrolled out of view, and the
    // count against the profile would fall short.
    const Json children = Json::parse(game.Send(Json{{"do", "children"}, {"name", pieces}, {"hidden", true}}.dump()));
    for (const Json& child : children) names.push_back(child.at("name").get<std::string>());
    return names;
}

/// A fair haul from a few chests: pieces of every slot and tier, and blueprints.
const Json haul = {
    {"gun_flare_t1", 2},        {"gun_moonbeam_t4", 1},   {"helmet_beanie_t1", 1},    {"helmet_headlamp_t3", 1},
    {"vest_puffer_t2", 2},      {"vest_moonplate_t3", 1}, {"gloves_mittens_t1", 3},   {"gloves_storm_t4", 1},
    {"scope_binoculars_t2", 2}, {"scope_owl_t3", 1},      {"backpack_daypack_t1", 2}, {"backpack_rucksack_t3", 1},
    {"gun_blunderbuss_t2", 2},  {"helmet_stag_t4", 1},    {"blueprint_gun", 25},      {"blueprint_vest", 8}};

TEST(EquipmentJourney, ThePageShowsThePackBestFirstAndScrollsToItsFoot) {
    GameDriver game(Phone(1920));
    LaunchTaughtPastAnnouncements(game);
    Grant(game, haul);
    game.Tap("tab_equipment").RunFor(1);
    game.Screenshot(PictureOf("equipment_tab"));

    const std::vector<std::string> shown = ListedPieces(game);
    // One widget for every unit of equipment the profile holds.
    std::size_t units = 0;
    const Json held = Json::parse(game.Send(R"({"do":"profile"})")).at("client").at("items");
    for (const auto& [instance, item] : held.items()) {
        // Each held entry is an array with the item id first and the count second. Blueprints have
        // a grid of their own and are left out, so the haul comes to 21 units: two flares count as
        // two widgets, while the 33 blueprints add nothing.
        if (item[0].get<std::string>().find("blueprint") == std::string::npos) units += item[1].get<std::size_t>();
    }
    // Asserted rather than expected, because the checks below take the first three names and the
    // last, which a short list might not have.
    ASSERT_EQ(shown.size(), units) << testing::PrintToString(shown) << held.dump();
    // Within a tier the order is by id, so gloves come before gun and gun before helmet. The same
    // rule puts helmet_beanie_t1 last, after the backpack, gloves and gun of tier one.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 3),
                testing::ElementsAre("gloves_storm_t4", "gun_moonbeam_t4", "helmet_stag_t4"))
        << "the special tier-four pieces lead";
    EXPECT_EQ(shown.back(), "helmet_beanie_t1") << "tier one last, by id";
    EXPECT_TRUE(game.Exists("inventory/grids/blueprints/blueprint_gun"));
    EXPECT_TRUE(game.IsShowing("tab_equipment/red_dot")) << "every piece suits an empty slot";

    EXPECT_FALSE(game.IsTappable("inventory/grids/blueprints/blueprint_vest")) << "below the fold at first";
    // The pause after each drag lets the list move before the next one starts.
    for (int drag = 0; drag < 3; ++drag) game.DragAt(0.5f, 0.8f, 0.5f, 0.25f).RunFor(0.5);
    game.RunFor(1);
    EXPECT_TRUE(game.IsTappable("inventory/grids/blueprints/blueprint_vest"));
    game.Screenshot(PictureOf("equipment_tab_scrolled"));

    // Sideways, the drag leaves the list for the pages: on to the world, and the list is back at its top on return.
    game.DragAt(0.9f, 0.5f, 0.2f, 0.5f).RunFor(1);
    EXPECT_TRUE(game.IsTappable("tab_world_page"));
    game.Tap("tab_equipment").RunFor(1);
    EXPECT_FALSE(game.IsTappable("inventory/grids/blueprints/blueprint_vest")) << "the page is back at its top";
}

TEST(EquipmentJourney, TheTallScreenShowsTheWholeHeroAndAnEmptyPack) {
    GameDriver game(Phone(2520));
    LaunchTaughtPastAnnouncements(game);
    game.Tap("tab_equipment").RunFor(1);
    game.Screenshot(PictureOf("equipment_tab_empty_tall"));
    EXPECT_TRUE(game.IsShowing("inventory/no_items"));
    for (const char* slot : {"slot_gun", "slot_gloves", "slot_scope", "slot_helmet", "slot_vest", "slot_backpack"}) {
        EXPECT_TRUE(game.IsShowing(std::string(slot) + "/empty")) << slot;
    }
    // Granted while the page is open and without another tap on the tab, so the page has to drop
    // its empty notice by itself.
    Grant(game, haul);
    game.Screenshot(PictureOf("equipment_tab_tall"));
    EXPECT_FALSE(game.IsShowing("inventory/no_items"));
}

/// The menu's stats row, as the player reads it.
Json StatsShown(GameDriver& game) {
    // std::stoi throws if the text does not begin with a number, so a stat shown as anything else
    // stops the test here.
    const auto read = [&](const char* stat) {
        return std::stoi(game.Text(std::string("stat_row/") + stat + "/value"));
    };
    return Json{{"attack", read("attack")}, {"health", read("health")}, {"defense", read("defense")}};
}

TEST(EquipmentJourney, PuttingOnTheBestGunRaisesTheHeroPutsOutItsDotsAndLastsIntoTheRunAndARelaunch) {
    GameDriver game(Phone(1920));
    LaunchTaughtPastAnnouncements(game);
    // Two guns for one slot: the flare earns its dot only while the slot is empty, and must lose
    // it once the stronger moonbeam is worn.
    Grant(game, {{"gun_flare_t1", 1}, {"gun_moonbeam_t4", 1}});
    game.Tap("tab_equipment").RunFor(1);
    const std::string power = game.Text("power/count");
    const Json before = StatsShown(game);
    EXPECT_TRUE(game.IsShowing("pieces/gun_flare_t1/ab-better-equip/dot")) << "the gun slot is empty";
    EXPECT_TRUE(game.IsShowing("tab_equipment/red_dot"));

    game.Tap("pieces/gun_moonbeam_t4");
    game.WaitUntil([&] { return game.IsTappable("equip"); }, "the piece's pop-up");
    game.Screenshot(PictureOf("equipment_piece_pop_up"));
    game.Tap("equip").RunFor(1.5);
    game.Screenshot(PictureOf("equipment_tab_worn"));
    EXPECT_TRUE(game.IsShowing("slot_gun/worn"));
    EXPECT_FALSE(game.IsShowing("slot_gun/empty"));
    EXPECT_FALSE(game.IsShowing("pieces/gun_moonbeam_t4")) << "the worn unit leaves the pack";
    EXPECT_FALSE(game.IsShowing("pieces/gun_flare_t1/ab-better-equip/dot")) << "the flare is no better";
    EXPECT_FALSE(game.IsShowing("tab_equipment/red_dot")) << "nothing is left to point at";
    const Json after = StatsShown(game);
    EXPECT_GT(after.at("attack").get<int>(), before.at("attack").get<int>());
    // Compared as text, so this proves only that the power changed; the attack check above proves
    // the direction.
    EXPECT_NE(game.Text("power/count"), power);

    game.Relaunch();
    // Relaunch goes through the start-up again, so both the scene and the tab are awaited before
    // the tap.
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu" && game.IsTappable("tab_equipment"); }, "the menu");
    game.Tap("tab_equipment").RunFor(1);
    EXPECT_TRUE(game.IsShowing("slot_gun/worn")) << "the gun is still on after a relaunch";
    EXPECT_FALSE(game.IsShowing("pieces/gun_moonbeam_t4"));
    // Compares attack, health and defense at once: the relaunch must rebuild the same stats from
    // the kept profile.
    EXPECT_EQ(StatsShown(game), after);

    // The play button is on the world tab, so the test leaves the equipment page first.
    game.Tap("tab_world").RunFor(1);
    game.Tap("play");
    // The scene can be active before its hero exists, and the stats asked for next are the hero's,
    // so the wait needs both.
    game.WaitUntil([&] { return game.ActiveScene() == "Gameplay_Enemies" && game.Exists("hero"); }, "the run");
    const Json hero = Json::parse(game.Send(R"({"do":"stats"})"));
    // The run gives attack as a fraction while the menu shows a whole number, so it is rounded to
    // the nearest first: 57.6 would match a shown 58.
    EXPECT_EQ(std::lround(hero.at("attack").get<double>()), after.at("attack").get<int>())
        << "the run's hero fights with the gun";
}

}  // namespace
}  // namespace rm
