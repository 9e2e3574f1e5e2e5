// Plays many runs of the real game with the run bot, spread over every stage and four frame pacings (30, 60 and 120
// frames a second, and uneven frames that stall now and then), and requires that each comes home to the menu with
// what the client holds of the player equal to what the back end keeps. Exits with 1 on any fault, printing the
// command that replays the run alone.
//
//     runs_soak [--runs N] [--seed S] [--jobs J]
//
// The seed of a run decides its stage and pacing as well as its play, so seed S alone is `--seed S --runs 1`.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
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
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

struct Pacing {
    const char* name;
    int framesPerSecond;
    bool uneven;
};
constexpr std::array<Pacing, 4> pacings = {
    {{"30 fps", 30, false}, {"60 fps", 60, false}, {"120 fps", 120, false}, {"uneven frames", 60, true}}};

/// Game seconds for a run, well past the longest a tuned stage takes.
constexpr double longestRunSeconds = 1800;

struct Planned {
    std::uint64_t seed = 0;
    int stage = 0;
    Pacing pacing{};
};

/// Seed after seed walks the four pacings, then the next stage at each: any four seeds in a row play every pacing,
/// and as many seeds as stages and pacings together play every stage at every pacing.
Planned Plan(std::uint64_t seed, int stageCount) {
    const auto stages = static_cast<std::uint64_t>(stageCount);
    return {seed, static_cast<int>(seed / pacings.size() % stages), pacings[seed % pacings.size()]};
}

int StageCount() {
    return static_cast<int>(Json::parse(AssetFiles::Read("data/stages.json")).at("stages").size());
}

/// A hero who has reached the stage plays one run of it, answering the revive offer, speeding the fights up and
/// buying at the merchant as the seed says, and must come home with the profile the back end keeps.
std::vector<std::string> PlayRun(const Planned& run) {
    SoakGame soak(fmt::format("run-{}", run.seed),
                  {.seed = run.seed, .framesPerSecond = run.pacing.framesPerSecond, .unevenFrames = run.pacing.uneven});
    try {
        GameDriver& game = soak.Game();
        LaunchTaught(game);
        if (run.stage > 0) game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", run.stage));
        game.Relaunch();
        RunBot bot(game, {.seed = run.seed,
                          .revive = run.seed % 2 == 0 ? RunBot::Revive::Watch : RunBot::Revive::Skip,
                          .longestRun = longestRunSeconds,
                          .speedUp = run.seed % 3 == 0,
                          .buy = run.seed % 4 < 2});
        const RunBot::Result result = bot.PlayRun();
        if (!result.stoppedBy.empty()) {
            soak.Fault(result.stoppedBy);
        } else if (!result.backAtMenu) {
            soak.Fault("the run did not come home to the menu; the screen: " + soak.LastScreen());
        } else {
            const Json profile = Json::parse(game.Send(R"({"do":"profile"})"));
            if (profile.at("client") != profile.at("backend")) {
                soak.Fault(fmt::format("at the menu the client holds {} and the back end keeps {}",
                                       profile.at("client").dump(), profile.at("backend").dump()));
            }
        }
        soak.Sound();
    } catch (const std::exception& error) {
        soak.Fault(fmt::format("{}; the screen: {}", error.what(), soak.LastScreen()));
    }
    return soak.Finish();
}

int Run(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv, {{"runs", 200}, {"seed", 1}, {"jobs", 3}});
    const int stageCount = StageCount();
    const auto started = std::chrono::steady_clock::now();

    std::mutex lock;
    std::vector<std::string> failures;
    std::vector<std::function<void()>> tasks;
    for (std::uint64_t seed = options.at("seed"); seed < options.at("seed") + options.at("runs"); ++seed) {
        tasks.emplace_back([&, run = Plan(seed, stageCount)] {
            const std::vector<std::string> faults = PlayRun(run);
            if (faults.empty()) {
                Tell(fmt::format("seed {}: stage {} at {}: home", run.seed, run.stage, run.pacing.name));
                return;
            }
            std::string failure =
                fmt::format("stage {} at {}, seed {} (replay: scripts/soak runs --seed {} --runs 1):", run.stage,
                            run.pacing.name, run.seed, run.seed);
            for (const std::string& fault : faults) failure += "\n  " + fault;
            // Told at once as well as in the summary, for a soak stopped before its end.
            Tell("FAILED: " + failure);
            const std::scoped_lock guard(lock);
            failures.push_back(failure);
        });
    }
    RunTasks(tasks, static_cast<int>(options.at("jobs")));

    const auto minutes = std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - started);
    fmt::print("\n");
    for (const std::string& failure : failures) fmt::print("FAILED: {}\n\n", failure);
    fmt::print("{} of {} runs came home, in {:.1f} minutes.\n", tasks.size() - failures.size(), tasks.size(),
               minutes.count());
    return failures.empty() ? 0 : 1;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    return rm::SoakMain(argc, argv, "runs_soak", rm::Run);
}
