#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace rm {

/// One game of a soak, on a data folder of its own, and the faults it shows while it plays on the thread that made
/// it: what the driver reports as a failure (a press that cannot land, a bot that is stuck) and every error the game
/// logs that is not one the game is meant to report. The folder goes with the game unless a fault was found, so that
/// the last picture of the screen can be looked at.
class SoakGame {
public:
    SoakGame(const std::string& task, GameDriver::Options options);
    ~SoakGame();
    SoakGame(const SoakGame&) = delete;
    SoakGame& operator=(const SoakGame&) = delete;

    GameDriver& Game() { return *game; }

    /// Adds a fault of the soak's own finding.
    void Fault(const std::string& what);
    /// Gathers the errors logged since the last look; true while no fault has been found.
    bool Sound();
    /// Saves what the screen shows now beside the game's data, and answers where; a fault on the way says so.
    std::string LastScreen();
    /// Quits the game, which must go cleanly, and answers every fault found, in order; empty for a sound game.
    std::vector<std::string> Finish();

    /// Errors that the game reports by design under what the soaks do to it, each with the reason it may.
    static bool IsForeseen(const std::string& error);

private:
    std::filesystem::path folder;
    std::vector<std::string> faults;
    std::vector<std::string>* outerFaults = nullptr;
    std::optional<GameDriver> game;
};

}  // namespace rm
