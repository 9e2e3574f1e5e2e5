#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rm {

/// The whole of a soak program's `main`: serves a game when the program was started as one of the soak's games, which
/// then print only what is worth a look, and otherwise runs the soak, telling what stopped it on `name`'s behalf.
int SoakMain(int argc, char** argv, const char* name, int (*run)(int, char**));

/// Runs the tasks on `jobs` threads, each task a game of its own, and returns when all are done.
void RunTasks(const std::vector<std::function<void()>>& tasks, int jobs);

/// Reads a soak's options, each `--name N` with N a whole number not below 0, over `defaults`, which also name every
/// option there is. Throws, saying what is wrong, at anything else.
std::map<std::string, std::uint64_t> ReadOptions(int argc, char** argv, std::map<std::string, std::uint64_t> defaults);

/// More games at once than this and they starve one another on a shared machine.
constexpr std::uint64_t mostJobs = 4;

/// Prints a line of a soak's progress, whole whichever thread tells it.
void Tell(const std::string& line);

}  // namespace rm
