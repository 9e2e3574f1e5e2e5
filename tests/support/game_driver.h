#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rm {

/// Plays the real game in a process of its own, on a fake clock, through the pointer: far faster than real time and
/// the same for the same seed. A relaunch starts a fresh process on the same data folder, as a player who closes
/// the game and opens it again. Any error the game reports that the test did not expect fails the test.
///
///     GameDriver game;
///     game.Launch();
///     game.WaitUntil([&] { return game.IsShowing("Splash/title"); }, "the title");
///     game.Tap("play").Relaunch();
class GameDriver {
public:
    struct Options {
        std::uint64_t seed = 1;
        int framesPerSecond = 60;
        /// Empty for a fresh folder that the driver removes at the end.
        std::filesystem::path dataFolder;
        /// A scene of the game to open instead of the first, for tests of one screen.
        std::string firstScene;
        /// The window in pixels; a phone's 1080 wide for pictures of the screens.
        int windowWidth = 450;
        int windowHeight = 800;
        /// Empty for the game's own assets; another folder plays the game on altered data.
        std::filesystem::path assetsFolder;
        /// How far the game's calendar clock runs ahead of the device's (behind, when negative), in seconds. It
        /// follows the device from there, as the clock of a phone set by hand does.
        std::int64_t clockShiftSeconds = 0;
        /// Frames of uneven lengths that average `framesPerSecond`, with a stall now and then, as on a busy phone;
        /// the same for the same seed.
        bool unevenFrames = false;
        /// With a moment, in seconds since 1970 UTC, the game's calendar begins there and moves only with the
        /// game's frames, so that a seed plays the same game on any day at any hour. A relaunch carries on from
        /// where the calendar stood.
        std::optional<std::int64_t> calendarStart;
    };

    GameDriver();
    explicit GameDriver(Options options);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void Launch();
    /// Quits as a player would (the game gets its pause notice and saves), then launches again.
    void Relaunch();
    /// The seed the launches from now on play by. A relaunch keeps the seed, and so rolls the game's dice as the
    /// launch before did; a player who opens the game again does not.
    void Reseed(std::uint64_t seed) { options.seed = seed; }
    /// Ends the game as a player closing it would.
    void Quit();
    /// Ends it at once, with no chance to save, as a crash or a dying battery would.
    void Kill();
    bool IsRunning() const { return child > 0; }
    /// The game's process, for what only the system can tell of it, such as its memory.
    int ProcessId() const { return child; }

    GameDriver& RunFrames(int count = 1);
    GameDriver& RunFor(double seconds);
    /// Runs frames until `condition` holds; fails the test, with `what` and a screenshot, after `seconds` of game time.
    GameDriver& WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);

    /// Taps the centre of the named object through real hit-testing: the tap fails the test when something covers
    /// the object or input is locked. A name is an object's name or the end of its path ("shop/chest_1/buy").
    GameDriver& Tap(std::string_view name);
    GameDriver& Drag(std::string_view from, std::string_view to);
    /// A tap or drag wherever it lands, at fractions of the window's width and height from its top left.
    GameDriver& TapAt(float x, float y);
    GameDriver& DragAt(float fromX, float fromY, float toX, float toY);
    /// The paths of what a player could press now: on screen, answering taps, and reached by a tap at its centre.
    std::vector<std::string> Pressables();
    bool IsInputLocked();

    bool Exists(std::string_view name);
    /// Active in the hierarchy and not hidden by a switched-off canvas, a transparent group or a scale of 0.
    bool IsShowing(std::string_view name);
    /// Whether a tap at its centre would reach it now.
    bool IsTappable(std::string_view name);

    /// The text of the named object's label.
    std::string Text(std::string_view name);
    std::string ActiveScene();
    /// The id of the player the game has loaded.
    std::string PlayerId();

    /// Moves the game's calendar clock on by `seconds` (back, when negative), as a player setting the phone's clock
    /// would, and runs a frame so that the game notices. The move holds across relaunches.
    GameDriver& MoveClock(std::int64_t seconds);
    /// Moves the calendar on until the energy comes back to `cost`, as a player who returns later would, and
    /// `slackSeconds` beyond, so that the last unit has surely come. Does nothing when there is enough already.
    GameDriver& RestForEnergy(int cost, std::int64_t slackSeconds);
    /// Sends the game to the background, where it saves, and brings it back `seconds` later by its calendar clock.
    GameDriver& Background(std::int64_t seconds = 0);
    /// Resizes the window to `width` by `height` pixels, as a phone that folds or turns does.
    GameDriver& Resize(int width, int height);
    /// The game's clock, in seconds since 1970 UTC.
    std::int64_t ClockNow();

    /// Saves the current frame as a PNG.
    void Screenshot(const std::filesystem::path& file);

    /// How the next ads end: "complete", "skip" or "fail", each used once, then "complete" again.
    void ScriptAds(const std::vector<std::string>& outcomes);

    /// Forgives the errors that contain `text`, and requires at least one.
    void ExpectError(std::string_view text);
    /// Forgives the errors that are exactly `error`, if there are any: for a line the game may log by design at a
    /// moment the caller recognises.
    void Forgive(std::string_view error);
    /// The errors reported since the last call, which the driver then no longer holds against the game: for a soak
    /// that weighs them itself.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// Sends one command to the game and answers its value, as JSON text. For commands the helpers above lack.
    std::string Send(std::string_view command);

private:
    void Start();
    void Stop(bool gracefully);
    std::string ReadLine();

    Options options;
    std::filesystem::path dataFolder;
    bool ownsFolder = false;
    int child = -1;
    int toChild = -1;
    int fromChild = -1;
    std::string pending;
    std::vector<std::string> errors;
};

/// Serves a `GameDriver` from inside the game's process. The test program calls it when it was started as a child.
int ServeGameDriver(int argc, char** argv);

/// The argument that marks a test program started as the game's process.
constexpr std::string_view gameChildFlag = "--game-child";

}  // namespace rm
