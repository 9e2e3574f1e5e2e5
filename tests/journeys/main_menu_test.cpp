#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/game_driver.h"

namespace rm {
namespace {

GameDriver::Options MainMenu() {
    GameDriver::Options options;
    options.firstScene = "Main Menu";
    return options;
}

/// What the feature-unlock flow does for a tab the player has earned.
void UnlockTab(GameDriver& game, int index) {
    game.Send(R"({"do":"unlock_tab","index":)" + std::to_string(index) + "}");
}

/// The page that fills the screen: the one centred on it, with its button lit. Its contents may cover its backdrop.
bool Shows(GameDriver& game, const std::string& tab) {
    constexpr float centred = 0.01f;
    for (const auto& page : nlohmann::json::parse(game.Send(R"({"do":"children","name":"tabs/pages"})"))) {
        if (page.at("name") != tab + "_page") continue;
        return page.at("showing").get<bool>() && std::abs(page.at("at")[0].get<float>() - 0.5f) < centred &&
               game.IsShowing(tab + "/label");
    }
    return false;
}

TEST(MainMenuJourney, TheMenuOpensOnTheWorldWithTheOtherTabsLocked) {
    GameDriver game(MainMenu());
    game.Launch();
    game.RunFor(0.5);
    EXPECT_TRUE(Shows(game, "tab_world"));
    for (const char* tab : {"tab_shop", "tab_equipment", "tab_talents"}) {
        EXPECT_FALSE(game.IsShowing(std::string(tab) + "/label")) << tab;
        EXPECT_TRUE(game.IsTappable(tab)) << tab;
    }
    EXPECT_TRUE(game.Exists("header_slot"));
    // The hero's stats are filled before the header weighs them, so a new player sees his base strength.
    EXPECT_THAT(game.Text("power/count"), testing::ContainsRegex("[1-9][0-9]*$"));
}

TEST(MainMenuJourney, TheWorldTabsGearOpensTheSettings) {
    GameDriver game(MainMenu());
    game.Launch();
    game.WaitUntil([&] { return game.IsTappable("settings"); }, "the settings button");
    game.Tap("settings");
    game.WaitUntil([&] { return game.IsShowing("settings pop-up"); }, "the settings pop-up");
}

TEST(MainMenuJourney, SwipesAndTapsGlideBetweenTheTabsAndTheBarFollows) {
    GameDriver game(MainMenu());
    game.Launch();
    for (int tab : {1, 3}) UnlockTab(game, tab);

    // A quick swipe to the left, far enough, brings in the next page.
    game.Drag("tab_world_page/backdrop", "tab_shop").RunFor(1);
    EXPECT_TRUE(Shows(game, "tab_talents"));
    EXPECT_FALSE(game.IsShowing("tab_world/label"));

    game.Tap("tab_world").RunFor(1);
    EXPECT_TRUE(Shows(game, "tab_world"));

    // To the right, past the locked shop, only as far as the gear.
    game.Drag("tab_world_page/backdrop", "tab_talents").RunFor(1);
    EXPECT_TRUE(Shows(game, "tab_equipment"));
    game.Drag("tab_equipment_page", "tab_talents").RunFor(1);
    EXPECT_TRUE(Shows(game, "tab_equipment")) << "Nothing open further to the right";
}

TEST(MainMenuJourney, ALockedTabSaysSoEveryTimeItIsTapped) {
    GameDriver game(MainMenu());
    game.Launch();
    game.RunFor(0.5);
    EXPECT_FALSE(game.IsShowing("toasts/toast"));
    game.Tap("tab_shop").RunFor(0.3);
    EXPECT_TRUE(game.IsShowing("toasts/toast"));
    EXPECT_TRUE(Shows(game, "tab_world")) << "The locked page stays out of reach";
    game.RunFor(1.5);
    EXPECT_FALSE(game.IsShowing("toasts/toast")) << "Faded away on its own";

    game.Tap("tab_talents").RunFor(0.3);
    EXPECT_TRUE(game.IsShowing("toasts/toast")) << "A second toast after the first has gone";
    EXPECT_TRUE(game.IsTappable("tab_world")) << "A toast takes no taps";
}

/// Where the pictures of these screens are kept, to be looked at after a change.
std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

TEST(MainMenuScreens, EachTabALockedTabAndAToastAtBothAspects) {
    struct Aspect {
        const char* name;
        int height;
    } const aspects[] = {{"9x16", 1920}, {"9x21", 2520}};
    for (const Aspect& aspect : aspects) {
        GameDriver::Options options = MainMenu();
        options.windowWidth = 1080;
        options.windowHeight = aspect.height;
        GameDriver game(options);
        game.Launch();
        game.RunFor(0.5);
        game.Tap("tab_shop").RunFor(0.25);
        game.Screenshot(PictureOf(std::string("main_menu_locked_") + aspect.name));
        for (int tab : {0, 1, 3}) UnlockTab(game, tab);
        for (const char* tab : {"tab_shop", "tab_equipment", "tab_world", "tab_talents"}) {
            game.Tap(tab).RunFor(2);
            EXPECT_TRUE(Shows(game, tab)) << tab;
            game.Screenshot(PictureOf(std::string("main_menu_") + (tab + 4) + "_" + aspect.name));
        }
    }
}

}  // namespace
}  // namespace rm
