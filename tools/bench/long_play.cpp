// Many runs of the real game, played by the bot through the game driver as a player who keeps coming back, for the
// memory the game holds at the menu between them. Each run plays its first days, fights and all, and leaves through
// the pause screen, so that every run loads and unloads the same scenes and shows the same menu after it: what the
// memory gains from one to the next is what the game failed to let go.
//     long_play --runs N    tells the resident memory at the menu after the 5th run and after each run from then on
//     long_play --prepare F leaves a player in folder F who has been through the tutorials and has seen what his
//                           first menu announces: a player coming back, as the launch figures want him
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_files.h"
#include "probe_lines.h"
#include "support/failure_sink.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

/// The memory is first read once the game has played a few runs and so has made what every run reuses.
constexpr int settledRun = 5;
constexpr int defaultRuns = 50;
/// The day on whose start each run leaves.
constexpr int leaveOnDay = 3;
/// A minute beyond the last recharge, so that the energy has surely come back.
constexpr int energySlackSeconds = 60;
/// Game seconds.
constexpr double longestWaitForPlay = 60;

/// Failures the driver reports outside a test, such as errors the game logged.
std::vector<std::string> failures;
std::size_t failuresTold = 0;

/// Tells the failures that came since the last telling, so that a play that dies later still shows them, and says
/// whether there has been any.
bool TellFailures() {
    for (; failuresTold < failures.size(); ++failuresTold) {
        std::fprintf(stderr, "long_play: %s\n", failures[failuresTold].c_str());
    }
    return !failures.empty();
}

/// Waits out the energy that Play needs by moving the calendar on, as a player who comes back later would.
void RestUntilPlayable(GameDriver& game) {
    const Json stage = Json::parse(AssetFiles::Read("data/stages.json")).at("stages");
    const Json profile = Json::parse(game.Send(R"({"do":"profile"})"));
    const int reached = std::min<int>(profile.at("client").at("stage")[0].get<int>(), stage.size() - 1);
    game.RestForEnergy(stage.at(reached).at("playEnergyCost").get<int>(), energySlackSeconds);
}

int PlayRuns(int runs) {
    const auto folder = std::filesystem::temp_directory_path() / ("ravelmoor-long-play-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    int status = 0;
    {
        GameDriver game({.dataFolder = folder});
        LaunchTaught(game);
        for (int run = 1; run <= runs; ++run) {
            RunBot::Result result;
            try {
                RestUntilPlayable(game);
                // The world tab may still be bringing the next stage in after the last run's win.
                game.WaitUntil([&game] { return game.IsShowing("play"); }, "Play", longestWaitForPlay);
                result = RunBot(game, {.seed = static_cast<std::uint64_t>(run),
                                       .revive = RunBot::Revive::Skip,
                                       .leaveOnDay = leaveOnDay})
                             .PlayRun();
            } catch (const std::exception& error) {
                result.stoppedBy = error.what();
            }
            TellFailures();
            if (!result.stoppedBy.empty()) {
                std::fprintf(stderr, "long_play: run %d (seed %d) stopped: %s\n", run, run, result.stoppedBy.c_str());
                status = 1;
                break;
            }
            // Told after every run from the settled one on, so that a play cut short still tells how far it got.
            if (run == settledRun) probe::Tell("resident_kib_settled", probe::ResidentKibibytes(game.ProcessId()));
            if (run >= settledRun) {
                probe::Tell("resident_kib_last", probe::ResidentKibibytes(game.ProcessId()));
                probe::Tell("runs_played", run);
            }
        }
        game.Quit();
    }
    const bool failed = TellFailures() || status != 0;
    // A stopped run's picture stays in the folder, for whoever looks into it.
    if (!failed) std::filesystem::remove_all(folder);
    return failed ? 1 : 0;
}

int Prepare(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    GameDriver game({.dataFolder = folder});
    // A returning player has seen the features his first menu announced; left pending, their announcements would
    // hold the menu's input at every launch of the probe, as no player's does.
    LaunchTaughtPastAnnouncements(game);
    game.Quit();
    return TellFailures() ? 1 : 0;
}

int Run(int argc, char** argv) {
    FailureSink::current = &failures;
    FailureSink::Listen();
    const std::string_view option = argc > 2 ? argv[1] : "";
    if (option == "--prepare") return Prepare(argv[2]);
    if (option == "--runs") return PlayRuns(std::max(settledRun, std::atoi(argv[2])));
    if (argc == 1) return PlayRuns(defaultRuns);
    std::fprintf(stderr, "usage: long_play [--runs N] | --prepare <folder>\n");
    return 2;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == rm::gameChildFlag) return rm::ServeGameDriver(argc, argv);
    try {
        return rm::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "long_play: %s\n", error.what());
        return 1;
    }
}
