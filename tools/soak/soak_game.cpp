#include "soak/soak_game.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "support/failure_sink.h"

namespace rm {
namespace {

/// The errors the game reports by design under a soak, by a piece of their text.
constexpr std::array<std::string_view, 2> foreseenErrors = {
    // The menu's announcements play one after another, and one asked for while they play is refused with this
    // error and lost, as the executor of the announcements is meant to do: a new day that dawns on a clock moved on,
    // or on a return from the background, asks for the daily login while the others still show.
    "but the entrance is locked",
    // A run that ends while a screen the presses opened holds the input has its end screen turn the input back on,
    // and report that it had to, as the end screen is meant to do.
    "'EventSystemSingleton.IsEnabled' was false -> set to true",
};

/// Where the calendar of every soak's game begins, a Monday morning, so that a seed replays the same game whenever it
/// is played: 2 March 2026, 09:00 UTC.
constexpr std::int64_t calendarStart = 1772442000;

}  // namespace

SoakGame::SoakGame(const std::string& task, GameDriver::Options options)
    : folder(std::filesystem::temp_directory_path() / fmt::format("ravelmoor-soak-{}-{}", ::getpid(), task)) {
    FailureSink::Listen();
    outerFaults = std::exchange(FailureSink::current, &faults);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.dataFolder = folder;
    options.calendarStart = calendarStart;
    game.emplace(options);
}

SoakGame::~SoakGame() {
    if (game) {
        try {
            game->Kill();
        } catch (const std::exception&) {
            // Already gone: nothing is left to stop.
        }
        game.reset();
    }
    FailureSink::current = outerFaults;
    if (faults.empty()) std::filesystem::remove_all(folder);
}

void SoakGame::Fault(const std::string& what) {
    faults.push_back(what);
}

bool SoakGame::Sound() {
    if (game) {
        for (std::string& error : game->TakeErrors()) {
            if (!IsForeseen(error)) faults.push_back("The game reported an error: " + error);
        }
    }
    return faults.empty();
}

std::string SoakGame::LastScreen() {
    const std::filesystem::path picture = folder / "last-screen.png";
    try {
        if (!game || !game->IsRunning()) return "none, the game had ended";
        game->Screenshot(picture);
        return picture.string();
    } catch (const std::exception& error) {
        return fmt::format("none ({})", error.what());
    }
}

std::vector<std::string> SoakGame::Finish() {
    if (!game) return faults;
    try {
        game->Quit();
    } catch (const std::exception& error) {
        faults.push_back(fmt::format("The game did not quit: {}", error.what()));
    }
    // Errors of the last moments too, before the driver would hold them against the game unweighed.
    Sound();
    game.reset();
    return faults;
}

bool SoakGame::IsForeseen(const std::string& error) {
    return std::ranges::any_of(foreseenErrors,
                               [&](std::string_view text) { return error.find(text) != std::string::npos; });
}

}  // namespace rm
