/*
 * Runs the game as a child process of the test and steers it through two pipes: one JSON command
 * per line goes out, one JSON answer per line comes back. Nearly all calls end in Send, which
 * writes the line, lets ReadLine wait for the answer and collects the errors the game reports.
 * Start spawns the child and Stop ends it; the options and the data folder outlive both, so a
 * relaunch carries on with the same files and clock. Errors still in the list at destruction
 * become test failures. Commands need a running child, so Launch comes first.
 */
#include "support/game_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/asset_files.h"

extern char** environ;

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

/// How long the game may take to answer one command before the test gives up on it: a watchdog against a hang.
constexpr int answerTimeoutMilliseconds = 120'000;

/// The child reads commands on this descriptor and answers on the next.
constexpr int commandFd = 3;
constexpr int answerFd = 4;

// The path depends on the test's name and the process id, so test processes running side by side
// do not share a folder. It is emptied on each call, which clears what an earlier process with the
// same id left behind.
std::filesystem::path FreshFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "game";
    // Parameterized tests have slashes in their names, which would otherwise turn into nested
    // folders: "Sizes/Shop.Opens/0" becomes "Sizes_Shop.Opens_0".
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    auto folder = std::filesystem::temp_directory_path() / ("ravelmoor-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

GameDriver::GameDriver() : GameDriver(Options{}) {}

GameDriver::GameDriver(Options chosen) : options(std::move(chosen)) {
    dataFolder = options.dataFolder;
    // Only a folder made here is ever deleted by the destructor; one handed in by the caller stays
    // the caller's.
    if (dataFolder.empty()) {
        dataFolder = FreshFolder();
        ownsFolder = true;
    }
}

// The order matters: stopping can still add errors, and errors must become failures before
// HasFailure is asked. After a failed test the folder stays on disk for inspection.
GameDriver::~GameDriver() {
    if (IsRunning()) Stop(true);
    for (const std::string& error : errors) ADD_FAILURE() << "The game reported an error: " << error;
    if (ownsFolder && !testing::Test::HasFailure()) std::filesystem::remove_all(dataFolder);
}

void GameDriver::Launch() {
    if (IsRunning()) throw std::logic_error("GameDriver::Launch: the game is already running");
    Start();
}

// The data folder is not touched in between, so the new process finds what the old one saved.
void GameDriver::Relaunch() {
    Quit();
    Launch();
}

void GameDriver::Quit() {
    if (IsRunning()) Stop(true);
}

// Ends the process without a quit command, so the game gets no chance to finish its work, and the
// exit status is not judged.
void GameDriver::Kill() {
    if (IsRunning()) Stop(false);
}

void GameDriver::Start() {
    std::array<int, 2> commands{}, answers{};
    // Close-on-exec keeps the test's own pipe ends out of the child. The descriptors made by the
    // dup2 actions below do not carry the flag, so those two survive the exec.
    if (pipe2(commands.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("GameDriver: no pipes");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], commandFd);
    posix_spawn_file_actions_adddup2(&actions, answers[1], answerFd);

    const std::string seed = std::to_string(options.seed);
    const std::string fps = std::to_string(options.framesPerSecond);
    const std::string folder = dataFolder.string();
    // The child is this same test binary, told by the flag to act as the game. The list holds bare
    // pointers, so each string behind it must be a named local that lives until posix_spawn
    // returns.
    std::vector<const char*> arguments = {"/proc/self/exe", gameChildFlag.data(), "--data", folder.c_str(),
                                          "--seed",         seed.c_str(),         "--fps",  fps.c_str()};
    if (!options.firstScene.empty()) {
        arguments.push_back("--scene");
        arguments.push_back(options.firstScene.c_str());
    }
    const std::string window = std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight);
    arguments.push_back("--window");
    arguments.push_back(window.c_str());
    const std::string assets = options.assetsFolder.string();
    if (!assets.empty()) {
        arguments.push_back("--assets");
        arguments.push_back(assets.c_str());
    }
    // The calendar stops first, so that the shift moves it on from there.
    const std::string calendar = options.calendarStart ? std::to_string(*options.calendarStart) : "";
    if (options.calendarStart) {
        arguments.push_back("--calendar");
        arguments.push_back(calendar.c_str());
    }
    const std::string clockShift = std::to_string(options.clockShiftSeconds);
    arguments.push_back("--clock-shift");
    arguments.push_back(clockShift.c_str());
    if (options.unevenFrames) {
        arguments.push_back("--uneven-frames");
        arguments.push_back(seed.c_str());
    }
    arguments.push_back(nullptr);
    pid_t pid = -1;
    const int failure =
        posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must let go of the child's ends. If it kept the writing end of the answers, a
    // read would never see end of file after the child died.
    close(commands[0]);
    close(answers[1]);
    if (failure != 0) {
        close(commands[1]);
        close(answers[0]);
        throw std::runtime_error("GameDriver: the game's process did not start");
    }
    child = pid;
    toChild = commands[1];
    fromChild = answers[0];
    // Half a line from an earlier process must not be glued to the first answer of this one.
    pending.clear();
    // Blocks until the child answers, so Launch returns with a game that takes commands.
    Send(R"({"do":"ready"})");
}

void GameDriver::Stop(bool gracefully) {
    if (options.calendarStart) {
        // The shifts so far are in where the calendar stands. A game already gone leaves it where it began.
        try {
            // Both values change together, and only after the answer has arrived. With a start of
            // 1000 and a shift of 50 the calendar stands at 1050; keeping the shift as well would
            // start the next launch at 1100.
            options.calendarStart = Json::parse(Send(R"({"do":"calendar"})")).get<std::int64_t>();
            options.clockShiftSeconds = 0;
        } catch (const std::runtime_error&) {
        }
    }
    if (gracefully) {
        Send(R"({"do":"quit"})");
    } else {
        kill(child, SIGKILL);
    }
    // Closing comes before waiting, so a child still reading commands sees end of file instead of
    // both sides waiting for each other.
    close(toChild);
    close(fromChild);
    int status = 0;
    waitpid(child, &status, 0);
    child = toChild = fromChild = -1;
    if (gracefully && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        ADD_FAILURE() << "The game's process did not end cleanly (status " << status << ")";
    }
}

// Bytes arrive in arbitrary pieces, so whatever follows the first newline stays in pending for the
// next call: "ab\ncd" returns "ab" and keeps "cd". The deadline covers the whole line, not each
// read.
std::string GameDriver::ReadLine() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerTimeoutMilliseconds);
    while (true) {
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wanted{fromChild, POLLIN, 0};
        // A negative timeout would make poll wait forever, so a deadline already passed counts as
        // zero.
        const int ready = poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        if (ready == 0) {
            kill(child, SIGKILL);
            throw std::runtime_error("GameDriver: the game stopped answering");
        }
        if (ready < 0 && errno == EINTR) continue;
        std::array<char, 4096> buffer{};
        const ssize_t count = read(fromChild, buffer.data(), buffer.size());
        // A count of zero is end of file: the child has closed its end, normally by exiting.
        if (count <= 0) throw std::runtime_error("GameDriver: the game's process ended unexpectedly");
        pending.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

// Returns the answer's value as JSON text, "null" if there is none. A string therefore comes back
// in quotes and needs parsing, while a boolean can be compared with "true" directly. The command
// must not contain a raw newline; dump() escapes those.
std::string GameDriver::Send(std::string_view command) {
    if (!IsRunning()) throw std::logic_error("GameDriver: the game is not running");
    std::string line(command);
    line += '\n';
    // A pipe may accept only part of the line, so writing goes on from where it stopped.
    for (std::size_t written = 0; written < line.size();) {
        const ssize_t count = write(toChild, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error("GameDriver: the game's process is gone");
        written += static_cast<std::size_t>(count);
    }
    const Json answer = Json::parse(ReadLine());
    // Collected before the check below, so errors reported along with a failed command are kept
    // too.
    for (const auto& error : answer.value("errors", Json::array())) errors.push_back(error.get<std::string>());
    if (!answer.value("ok", false)) {
        throw std::runtime_error("GameDriver: " + std::string(command) + ": " + answer.value("message", "failed"));
    }
    return answer.contains("value") ? answer["value"].dump() : "null";
}

GameDriver& GameDriver::RunFrames(int count) {
    Send(Json{{"do", "frames"}, {"count", count}}.dump());
    return *this;
}

GameDriver& GameDriver::RunFor(double seconds) {
    // Rounds to whole frames but runs at least one: at 60 frames a second, 0.5 s gives 30 frames
    // and 0.001 s gives 1.
    return RunFrames(std::max(1, static_cast<int>(std::lround(seconds * options.framesPerSecond))));
}

// The condition is tested before any frame runs and once more at the limit. At 60 frames a second
// and 2 seconds, the step is 6 and the limit 120: up to 21 checks around 20 runs.
GameDriver& GameDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // Checks a few times a second of game time, so waiting costs little beside the frames themselves.
    const int step = std::max(1, options.framesPerSecond / 10);
    const int limit = static_cast<int>(seconds * options.framesPerSecond);
    for (int waited = 0; !condition(); waited += step) {
        if (waited >= limit) {
            // Holds the screenshot's path, or the reason there is none, so that a failing
            // screenshot does not hide the timeout.
            std::string picture = (dataFolder / "timed-out.png").string();
            try {
                Screenshot(picture);
            } catch (const std::runtime_error& error) {
                picture = error.what();
            }
            throw std::runtime_error(
                fmt::format("GameDriver: waited {} s of game time for {}; the frame: {}", seconds, what, picture));
        }
        RunFrames(step);
    }
    return *this;
}

GameDriver& GameDriver::Tap(std::string_view name) {
    Send(Json{{"do", "tap"}, {"name", name}}.dump());
    return *this;
}

GameDriver& GameDriver::Drag(std::string_view from, std::string_view to) {
    Send(Json{{"do", "drag"}, {"from", from}, {"to", to}}.dump());
    return *this;
}

GameDriver& GameDriver::TapAt(float x, float y) {
    Send(Json{{"do", "tap_at"}, {"at", {x, y}}}.dump());
    return *this;
}

GameDriver& GameDriver::DragAt(float fromX, float fromY, float toX, float toY) {
    Send(Json{{"do", "drag_at"}, {"from", {fromX, fromY}}, {"to", {toX, toY}}}.dump());
    return *this;
}

std::vector<std::string> GameDriver::Pressables() {
    return Json::parse(Send(R"({"do":"pressables"})")).get<std::vector<std::string>>();
}

bool GameDriver::IsInputLocked() {
    return Send(R"({"do":"input_locked"})") == "true";
}

bool GameDriver::Exists(std::string_view name) {
    return Send(Json{{"do", "exists"}, {"name", name}}.dump()) == "true";
}

bool GameDriver::IsShowing(std::string_view name) {
    return Send(Json{{"do", "showing"}, {"name", name}}.dump()) == "true";
}

bool GameDriver::IsTappable(std::string_view name) {
    return Send(Json{{"do", "tappable"}, {"name", name}}.dump()) == "true";
}

std::string GameDriver::Text(std::string_view name) {
    return Json::parse(Send(Json{{"do", "text"}, {"name", name}}.dump())).get<std::string>();
}

std::string GameDriver::ActiveScene() {
    return Json::parse(Send(R"({"do":"scene"})")).get<std::string>();
}

std::string GameDriver::PlayerId() {
    return Json::parse(Send(R"({"do":"player"})")).get<std::string>();
}

// The shift is added only once the game has accepted the move; if Send throws, it stays as it was.
GameDriver& GameDriver::MoveClock(std::int64_t seconds) {
    Send(Json{{"do", "clock"}, {"seconds", seconds}}.dump());
    // The next launch starts where this one's clock stands.
    options.clockShiftSeconds += seconds;
    return *this;
}

// Leaves the clock alone if the energy suffices. Otherwise it moves by the missing points: cost
// 10, energy 7 and 5 minutes a point make 3 * 5 * 60 = 900 seconds, plus the slack. The 64-bit
// cost keeps the product from overflowing an int.
GameDriver& GameDriver::RestForEnergy(int cost, std::int64_t slackSeconds) {
    const int energy = Json::parse(Send(R"({"do":"profile"})")).at("energy").get<int>();
    if (energy >= cost) return *this;
    const int rechargeMinutes = Json::parse(AssetFiles::Read("data/title/title_data.json"))
                                    .at("energy_info")
                                    .at("rechargeRateMinutes")
                                    .get<int>();
    constexpr std::int64_t secondsAMinute = 60;
    return MoveClock(std::int64_t{cost - energy} * rechargeMinutes * secondsAMinute + slackSeconds);
}

GameDriver& GameDriver::Background(std::int64_t seconds) {
    Send(Json{{"do", "background"}, {"seconds", seconds}}.dump());
    options.clockShiftSeconds += seconds;
    return *this;
}

GameDriver& GameDriver::Resize(int width, int height) {
    Send(Json{{"do", "resize"}, {"width", width}, {"height", height}}.dump());
    return *this;
}

// A move by zero seconds, used for its answer: where the clock stands.
std::int64_t GameDriver::ClockNow() {
    return Json::parse(Send(R"({"do":"clock","seconds":0})")).get<std::int64_t>();
}

void GameDriver::Screenshot(const std::filesystem::path& file) {
    Send(Json{{"do", "screenshot"}, {"file", file.string()}}.dump());
}

void GameDriver::ScriptAds(const std::vector<std::string>& outcomes) {
    Send(Json{{"do", "ads"}, {"outcomes", outcomes}}.dump());
}

// Call it after the command that provokes the error. It takes every match off the list, so the
// destructor does not report them, and fails the test if there was none.
void GameDriver::ExpectError(std::string_view text) {
    const auto matches = [&](const std::string& error) { return error.find(text) != std::string::npos; };
    EXPECT_GT(std::erase_if(errors, matches), 0u) << "No error was reported that contains: " << text;
}

// Unlike ExpectError, this needs the whole text to be equal and accepts that the error never came.
void GameDriver::Forgive(std::string_view error) {
    std::erase_if(errors, [&](const std::string& reported) { return reported == error; });
}

}  // namespace rm
