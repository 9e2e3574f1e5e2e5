/*
 * Carries a soak from its command line to its worker threads. The same program plays two parts,
 * chosen by its first argument: a served game, or the soak itself, whose run function reads its
 * options, hands its tasks to threads and prints progress under one shared lock.
 */
#include "soak/soak_tasks.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "support/game_driver.h"

namespace rm {
namespace {

std::mutex printing;

}  // namespace

int SoakMain(int argc, char** argv, const char* name, int (*run)(int, char**)) {
    if (argc > 1 && argv[1] == gameChildFlag) {
        Log::SetConsoleLevel(Log::Level::Warning);
        return ServeGameDriver(argc, argv);
    }
    // A game that dies is told by its closed pipe, which must not end the soak with it.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        // Apart from the 1 that a run such as the taps soak's returns for faults found.
        return 2;
    }
}

void RunTasks(const std::vector<std::function<void()>>& tasks, int jobs) {
    std::atomic<std::size_t> next = 0;
    // Declared after the counter, so the threads are joined before it goes; a task must catch its
    // own exceptions, since one leaving a thread ends the program.
    std::vector<std::jthread> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            // Each draw is a different index: with 2 tasks and 3 workers, 0 and 1 are played and
            // the draws 2, 3 and 4 end the workers.
            for (std::size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
        });
    }
}

std::map<std::string, std::uint64_t> ReadOptions(int argc, char** argv, std::map<std::string, std::uint64_t> defaults) {
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        const auto known = option.starts_with("--") ? defaults.find(option.substr(2)) : defaults.end();
        if (known == defaults.end()) throw std::invalid_argument(fmt::format("Unknown option {}", option));
        if (i + 1 >= argc) throw std::invalid_argument(fmt::format("{} needs a number", option));
        const std::string value = argv[i + 1];
        std::size_t used = 0;
        try {
            known->second = std::stoull(value, &used);
        } catch (const std::logic_error&) {
            // Text without a number and a number too large both end in the message below.
            used = 0;
        }
        // "12x" stops after 2 of its 3 characters, and "-1" would otherwise wrap round to a huge
        // number.
        if (used == 0 || used != value.size() || value.starts_with('-')) {
            throw std::invalid_argument(fmt::format("{} needs a whole number, not '{}'", option, value));
        }
    }
    if (const auto jobs = defaults.find("jobs");
        jobs != defaults.end() && (jobs->second < 1 || jobs->second > mostJobs)) {
        throw std::invalid_argument(fmt::format("--jobs is 1 to {}", mostJobs));
    }
    return defaults;
}

void Tell(const std::string& line) {
    const std::scoped_lock guard(printing);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace rm
