/*
 * Follows the start-up from the loading bar to the first run or the main menu, at two screen
 * shapes and across several ways of ending and reopening the game. The player's id, read before
 * and after, is the evidence that the same save was loaded. The last test runs two drivers on one
 * data folder and compares the save's write time to show that the second copy left it alone.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {
namespace {

constexpr const char* menu = "Main Menu";
/// The percent under the start-up's bar.
constexpr const char* percent = "loading/percent";

std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

// The active scene alone is not enough: the start-up's title must be gone too.
void WaitForTheMenu(GameDriver& game) {
    game.WaitUntil([&] { return game.ActiveScene() == menu && !game.Exists("title"); }, "the main menu");
}

TEST(StartUpJourney, AFreshStartFillsTheBarAndOpensTheFirstRun) {
    GameDriver game;
    game.Launch();
    game.WaitUntil([&] { return game.IsShowing(percent); }, "the loading bar");
    std::vector<int> shown;
    bool pictured = false;
    while (game.Exists(percent)) {
        // stoi stops at the percent sign, so "37%" gives 37.
        shown.push_back(std::stoi(game.Text(percent)));
        if (!pictured && shown.back() > 0) {
            game.Screenshot(PictureOf("splash_loading"));
            pictured = true;
        }
        // One frame at a time, so that a step back or a jump of the bar shows up in the samples.
        game.RunFrames(1);
        ASSERT_LT(shown.size(), 600u) << "The start-up never handed over";
    }
    // Equal neighbours count as sorted: 0, 40, 40, 100 passes, while 0, 60, 40 does not.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "The bar went back";
    EXPECT_EQ(shown.back(), 100);
    // Counts frames, not distinct values: at least four samples must lie strictly between 0 and
    // 100.
    EXPECT_GT(std::ranges::count_if(shown, [](int value) { return value > 0 && value < 100; }), 3)
        << "The bar jumped instead of filling";

    game.WaitUntil([&] { return game.Exists("swipe_lesson") && game.Exists("hero"); }, "the first run");
    game.RunFor(1);
    EXPECT_TRUE(game.IsShowing("opening/mist")) << "a new player's game opens on the first run";
}

TEST(StartUpJourney, TheStartUpAndTheMenuFillAPhonesScreenAtEitherAspect) {
    // At 1080 wide a ninth is 120 pixels, so 16 of them give 1920 and 21 give 2520.
    for (const auto& [height, aspect] : {std::pair{1920, "9x16"}, std::pair{2520, "9x21"}}) {
        GameDriver game({.windowWidth = 1080, .windowHeight = height});
        game.Launch();
        game.WaitUntil([&] { return game.IsShowing(percent) && game.Text(percent) != "0%"; }, "the bar filling");
        game.Screenshot(PictureOf(std::string("splash_loading_") + aspect));
        OpenTaught(game);
        game.RunFor(1);
        game.Screenshot(PictureOf(std::string("main_menu_") + aspect));
    }
}

TEST(StartUpJourney, ThePlayerStaysTheSameThroughARelaunchAKillAndASoftRestart) {
    GameDriver game;
    LaunchTaught(game);
    const std::string player = game.PlayerId();
    ASSERT_FALSE(player.empty());

    game.Relaunch();
    WaitForTheMenu(game);
    EXPECT_EQ(game.PlayerId(), player);

    game.Kill();
    game.Launch();
    WaitForTheMenu(game);
    EXPECT_EQ(game.PlayerId(), player);

    game.Send(R"({"do":"restart"})");
    // The menu is already open when the restart is sent, so without this wait WaitForTheMenu could
    // return at once on the old menu.
    game.WaitUntil([&] { return game.Exists("title"); }, "the start-up again");
    WaitForTheMenu(game);
    EXPECT_EQ(game.PlayerId(), player);
    // A name that two objects share is not found: the restart made no second set of global systems.
    EXPECT_TRUE(game.Exists("global systems"));
    // One more relaunch shows that the save still holds the player after the soft restart.
    game.Relaunch();
    WaitForTheMenu(game);
    EXPECT_EQ(game.PlayerId(), player);
}

TEST(StartUpJourney, ASecondCopyOfTheGameSaysItWillNotSaveAndLeavesTheFirstsSavesAlone) {
    GameDriver first;
    LaunchTaught(first);
    const std::string player = first.PlayerId();
    const auto saves = first.DataFolder() / "pctx";
    // The first copy is given no command between this reading and the comparison below, so a later
    // time points to the second copy.
    const auto written = std::filesystem::last_write_time(saves);

    GameDriver second({.dataFolder = first.DataFolder()});
    second.Launch();
    second.WaitUntil([&] { return second.IsTappable("panel/close"); }, "the message that saving is off");
    // The message is left open on purpose: the start-up has to wait for the player to close it.
    second.RunFor(3);
    EXPECT_TRUE(second.IsShowing("panel/body/text")) << "The start-up went on and took the message away";
    second.Screenshot(PictureOf("start_up_saves_held"));
    second.Tap("panel/close");
    WaitForTheMenu(second);
    EXPECT_EQ(second.PlayerId(), player);
    // Quitting comes before the comparison, so a write made on the way out would be noticed as
    // well.
    second.Quit();
    EXPECT_EQ(std::filesystem::last_write_time(saves), written) << "The second copy wrote the first one's save";

    first.Relaunch();
    WaitForTheMenu(first);
    EXPECT_EQ(first.PlayerId(), player);
}

}  // namespace
}  // namespace rm
