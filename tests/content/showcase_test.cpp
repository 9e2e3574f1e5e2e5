/*
 * Starts the game through GameDriver and checks what a player could see and tap on the control
 * showcase and on the splash of a default start. Each test launches its own driver and lets time
 * or frames pass before it asks about named objects. Pictures are saved on the way but compared
 * with nothing, so a changed look fails no test here.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "support/game_driver.h"

namespace rm {
namespace {

/// Where the pictures of these screens are kept, to be looked at after a change.
std::filesystem::path PictureOf(const std::string& screen) {
    // Relative to the working directory, so the pictures land wherever the test program was
    // started.
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

GameDriver::Options Showcase() {
    GameDriver::Options options;
    options.firstScene = "Showcase";
    return options;
}

TEST(ShowcaseTest, EveryControlTakesATapAtItsCentre) {
    GameDriver game(Showcase());
    game.Launch();
    game.RunFor(5);
    game.Screenshot(PictureOf("showcase"));
    for (const char* control : {"play", "fight", "reroll", "leave", "icons/pause", "icons/settings", "icons/ad",
                                "icons/close", "sound", "music"}) {
        EXPECT_TRUE(game.IsTappable(control)) << control;
    }
}

TEST(ShowcaseTest, APopUpSwallowsTapsUntilItsCloseButton) {
    GameDriver game(Showcase());
    game.Launch();
    game.RunFrames(2);
    EXPECT_FALSE(game.IsShowing("pop_up"));
    game.Tap("reroll").RunFor(0.5);
    game.Screenshot(PictureOf("showcase_pop_up"));
    EXPECT_TRUE(game.IsShowing("pop_up"));
    EXPECT_TRUE(game.IsTappable("pop_up/panel/close"));
    // Without the pop-up these take taps, as "play" does again at the end; here its cover must
    // stop them.
    for (const char* covered : {"play", "leave", "sound", "slot_0"}) EXPECT_FALSE(game.IsTappable(covered)) << covered;

    game.Tap("pop_up/panel/close").RunFrames(2);
    EXPECT_FALSE(game.IsShowing("pop_up"));
    EXPECT_TRUE(game.IsTappable("play"));
}

TEST(ShowcaseTest, TheItemListHidesRowsOutsideItAndScrollsToThem) {
    GameDriver game(Showcase());
    game.Launch();
    game.RunFrames(2);
    EXPECT_TRUE(game.IsTappable("slot_0"));
    EXPECT_FALSE(game.IsTappable("slot_29")) << "the last row shows below the list";
    // One drag has to move the list far enough to bring in the last row and push out the first.
    game.Drag("slot_8", "note").RunFor(1);
    EXPECT_TRUE(game.IsTappable("slot_29"));
    EXPECT_FALSE(game.IsTappable("slot_0")) << "the first row shows above the list";
}

TEST(SplashTest, ShowsTheTitleOverTheArtwork) {
    GameDriver game;
    game.Launch();
    // The start-up hands over to the first scene in about a third of a second.
    game.RunFor(0.2);
    game.Screenshot(PictureOf("splash"));
    EXPECT_TRUE(game.IsShowing("title"));
}

}  // namespace
}  // namespace rm
