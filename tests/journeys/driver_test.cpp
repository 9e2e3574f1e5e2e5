/*
 * Tests GameDriver itself rather than a feature of the game: process life and error replies, the
 * shifted clock, the window's size in screenshots, the time limit on waits, and taps on covered
 * buttons. Each test builds its own driver and launches it before sending anything. The driver
 * reports its failures as std::runtime_error, which the tests either expect or catch to read the
 * message.
 */
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "support/game_driver.h"

namespace rm {
namespace {

TEST(GameDriverTest, RunsTheGameInAProcessOfItsOwnAndRelaunchesIt) {
    GameDriver game;
    game.Launch();
    game.RunFor(2);
    EXPECT_FALSE(game.Exists("no such object"));
    game.Relaunch();
    game.RunFrames(3);
    game.Kill();
    EXPECT_FALSE(game.IsRunning());
    game.Launch();
    // A refused command must not end the session, since the ScriptAds call after it still needs an
    // answer.
    EXPECT_THROW(game.Send(R"({"do":"no such command"})"), std::runtime_error);
    game.ScriptAds({"skip", "fail", "complete"});
    EXPECT_THROW(game.ScriptAds({"explode"}), std::runtime_error);
}

TEST(GameDriverTest, MovesTheGameClockBothWaysAndKeepsTheMoveAcrossARelaunch) {
    constexpr std::int64_t day = 24 * 60 * 60;
    // Real seconds pass between two readings, and a launch takes some.
    constexpr std::int64_t slack = 60;
    const auto deviceNow = [] {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
    };
    // The shift starts at -1 day and MoveClock adds to it: +3 days gives +2, which the relaunch
    // must keep, and -2 days brings it back to the device's time.
    GameDriver game({.clockShiftSeconds = -day});
    game.Launch();
    EXPECT_NEAR(game.ClockNow(), deviceNow() - day, slack);
    game.MoveClock(3 * day);
    EXPECT_NEAR(game.ClockNow(), deviceNow() + 2 * day, slack);
    game.Relaunch();
    EXPECT_NEAR(game.ClockNow(), deviceNow() + 2 * day, slack);
    game.MoveClock(-2 * day);
    EXPECT_NEAR(game.ClockNow(), deviceNow(), slack);
}

/// The width and height a PNG file's header gives.
std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    std::ifstream png(file, std::ios::binary);
    // Zeroed, so a missing file reads as 0 by 0 and fails the size check.
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto bigEndian = [&header](std::size_t at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
    // so the width starts at byte 16 and the height at 20. Bytes 0, 0, 1, 194 give 256 + 194 =
    // 450.
    return {bigEndian(16), bigEndian(20)};
}

TEST(GameDriverTest, APictureAfterAResizeShowsTheWholeScreenAtItsNewShape) {
    GameDriver game;
    game.Launch();
    // One path serves all three sizes; as they differ, a picture left from the size before would
    // fail the check.
    const std::filesystem::path picture = game.DataFolder() / "resized.png";
    for (const auto& [width, height] : {std::pair{450, 1050}, std::pair{720, 860}, std::pair{360, 780}}) {
        game.Resize(width, height);
        game.Screenshot(picture);
        EXPECT_EQ(PictureSize(picture), std::pair(width, height)) << "resized to " << width << "x" << height;
    }
}

TEST(GameDriverTest, AWaitThatNeverEndsFailsInsteadOfHanging) {
    GameDriver game;
    game.Launch();
    try {
        game.WaitUntil([] { return false; }, "nothing", 1);
        ADD_FAILURE() << "The wait ended";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("waited 1 s of game time for nothing"));
    }
}

TEST(GameDriverTest, ATapOnACoveredButtonFailsAndNamesWhatCoversIt) {
    GameDriver game({.firstScene = "Showcase"});
    game.Launch();
    game.Tap("reroll").RunFor(0.5);
    try {
        game.Tap("play");
        ADD_FAILURE() << "A covered button took the tap";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("covers"));
        EXPECT_THAT(error.what(), testing::HasSubstr("play"));
    }
    EXPECT_THROW(game.Tap("no such button"), std::runtime_error);
}

}  // namespace
}  // namespace rm
