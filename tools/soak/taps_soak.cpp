// Presses anything, anywhere, over the real game, while the world makes trouble: the game sent to the background
// and back, the window resized between phone shapes, ads that fail or are skipped, the phone's clock jumping forward
// and back. After every burst of presses a sensible player takes over and must reach the menu at rest, where what
// the client holds of the player must equal what the back end keeps. Throughout, input may never stay locked and the
// game may log no error beyond those it reports by design. Exits with 1 on any fault, printing the command that
// replays the game alone.
//
//     taps_soak [--taps N] [--seed S] [--jobs J]
//
// The presses are shared out over games of a few thousand each, the first on seed S and each next on the next seed.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "soak/soak_game.h"
#include "soak/soak_tasks.h"
#include "support/game_driver.h"
#include "support/random_tapper.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

/// Presses a game plays before it is closed and another begins, and presses between the bot's turns.
constexpr std::uint64_t tapsAGame = 5000;
constexpr int tapsABurst = 500;
/// Of a hundred actions, how many are the world's trouble.
constexpr int troublePercent = 4;
/// One game in this many begins as a new player's, whose first launch opens on the first run.
constexpr std::uint64_t newPlayerOdds = 4;
/// Game seconds the bot may take to finish a run the presses left, or to clear the menu.
constexpr double longestRunSeconds = 1800;
/// Past the minute in which the last unit of energy comes.
constexpr std::int64_t energySlackSeconds = 90;

struct Energy {
    int dearestPlay = 0;
};

Energy ReadEnergy() {
    Energy energy;
    const Json stages = Json::parse(AssetFiles::Read("data/stages.json"));
    for (const Json& stage : stages.at("stages")) {
        energy.dearestPlay = std::max(energy.dearestPlay, stage.at("playEnergyCost").get<int>());
    }
    return energy;
}

struct Played {
    std::uint64_t seed = 0;
    /// Presses the game was to play, and those it played before it ended or failed.
    std::uint64_t planned = 0;
    std::uint64_t taps = 0;
    int bursts = 0;
    int runsFinished = 0;
    RandomTapper::Troubles troubles;
    std::vector<std::string> faults;
};

/// Waits out the energy a run needs, as a player who comes back later would, so that the bot may start one.
void RestForARun(GameDriver& game, const Energy& energy) {
    game.RestForEnergy(energy.dearestPlay, energySlackSeconds);
}

/// The bot takes over from wherever the presses left the game, finishes any run and clears the menu until Play
/// shows; there the client must hold what the back end keeps.
void TakeOver(SoakGame& soak, Played& played, int burst) {
    GameDriver& game = soak.Game();
    const bool inRun = game.ActiveScene() != "Main Menu";
    RunBot bot(game,
               {.seed = played.seed * tapsAGame + static_cast<std::uint64_t>(burst), .longestRun = longestRunSeconds});
    const RunBot::Result result = bot.FinishRun();
    if (!result.stoppedBy.empty()) {
        soak.Fault(fmt::format("after burst {} {}", burst, result.stoppedBy));
        return;
    }
    if (inRun) ++played.runsFinished;
    const Json profile = Json::parse(game.Send(R"({"do":"profile"})"));
    if (profile.at("client") != profile.at("backend")) {
        soak.Fault(fmt::format("after burst {}, at the menu the client holds {} and the back end keeps {}", burst,
                               profile.at("client").dump(), profile.at("backend").dump()));
    }
}

Played PlayGame(std::uint64_t seed, std::uint64_t taps, const Energy& energy) {
    Played played{.seed = seed, .planned = taps};
    SoakGame soak(fmt::format("taps-{}", seed), {.seed = seed});
    GameDriver& game = soak.Game();
    RandomTapper tapper(game, seed, troublePercent);
    try {
        if (seed % newPlayerOdds == 0) {
            LaunchUntaught(game);
        } else {
            LaunchTaught(game);
        }
        for (int burst = 0; played.taps < taps && soak.Sound(); ++burst) {
            // Every other burst begins in a run, where most of the game's screens are.
            if (burst % 2 == 1) {
                RestForARun(game, energy);
                RunBot starter(game, {.seed = seed});
                if (!starter.StartRun()) {
                    soak.Fault(fmt::format("before burst {} {}", burst, starter.LastResult().stoppedBy));
                    break;
                }
            }
            const int presses = static_cast<int>(std::min<std::uint64_t>(tapsABurst, taps - played.taps));
            const bool unlocked = tapper.Play(presses);
            played.taps += static_cast<std::uint64_t>(presses);
            ++played.bursts;
            if (!unlocked || !soak.Sound()) break;
            TakeOver(soak, played, burst);
        }
        soak.Sound();
    } catch (const std::exception& error) {
        soak.Fault(fmt::format("{}; the screen: {}", error.what(), soak.LastScreen()));
    }
    played.troubles = tapper.Made();
    played.faults = soak.Finish();
    return played;
}

/// What went wrong in a game, with the command that replays it alone.
std::string Failure(const Played& played) {
    std::string failure = fmt::format("FAILED: seed {} (replay: scripts/soak taps --seed {} --taps {}):", played.seed,
                                      played.seed, played.planned);
    for (const std::string& fault : played.faults) failure += "\n  " + fault;
    return failure;
}

int Run(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv, {{"taps", 1'000'000}, {"seed", 1}, {"jobs", 3}});
    const Energy energy = ReadEnergy();
    const auto started = std::chrono::steady_clock::now();

    std::mutex lock;
    std::vector<Played> games;
    std::vector<std::function<void()>> tasks;
    std::uint64_t seed = options.at("seed");
    for (std::uint64_t shared = 0; shared < options.at("taps"); shared += tapsAGame, ++seed) {
        tasks.emplace_back([&, seed, taps = std::min(tapsAGame, options.at("taps") - shared)] {
            Played played = PlayGame(seed, taps, energy);
            const RandomTapper::Troubles& troubles = played.troubles;
            Tell(fmt::format(
                "seed {}: {} presses in {} bursts, {} runs finished by the bot; {} times in the "
                "background, {} resizes, {} ads set to fail and {} to be skipped, {} clock jumps forward and {} "
                "back: {}",
                seed, played.taps, played.bursts, played.runsFinished, troubles.backgrounded, troubles.resized,
                troubles.adsFailing, troubles.adsSkipped, troubles.clockForward, troubles.clockBack,
                played.faults.empty() ? "sound" : Failure(played)));
            const std::scoped_lock guard(lock);
            games.push_back(std::move(played));
        });
    }
    RunTasks(tasks, static_cast<int>(options.at("jobs")));

    const auto minutes = std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - started);
    std::uint64_t taps = 0;
    std::size_t failed = 0;
    RandomTapper::Troubles troubles;
    fmt::print("\n");
    std::ranges::sort(games, {}, &Played::seed);
    for (const Played& played : games) {
        taps += played.taps;
        troubles.backgrounded += played.troubles.backgrounded;
        troubles.resized += played.troubles.resized;
        troubles.adsFailing += played.troubles.adsFailing;
        troubles.adsSkipped += played.troubles.adsSkipped;
        troubles.clockForward += played.troubles.clockForward;
        troubles.clockBack += played.troubles.clockBack;
        if (played.faults.empty()) continue;
        ++failed;
        fmt::print("{}\n\n", Failure(played));
    }
    fmt::print("{} presses over {} games, {} of them failed, in {:.1f} minutes.\n", taps, games.size(), failed,
               minutes.count());
    fmt::print(
        "Meanwhile {} times in the background, {} resizes, {} ads set to fail and {} to be skipped, {} clock "
        "jumps forward and {} back.\n",
        troubles.backgrounded, troubles.resized, troubles.adsFailing, troubles.adsSkipped, troubles.clockForward,
        troubles.clockBack);
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    return rm::SoakMain(argc, argv, "taps_soak", rm::Run);
}
