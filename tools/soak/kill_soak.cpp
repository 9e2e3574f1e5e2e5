// Plays the real game with the bots, spending in the menu and playing runs that buy at the merchant, and kills it
// with SIGKILL at random moments, now and then with its disk full, then starts it again, until it has been killed N
// times. Each next start must load a whole and consistent save (see `CheckStart`). Exits with 1 when one does not,
// naming the seed that replays it.
//
//     kill_soak [--kills N] [--seed S] [--jobs J]
//
// The kills come in lives of ten on one data folder, a life to a seed: kill k of the life of seed S is replayed, with
// all that led to it, by --seed S --kills k. Everything is on the game's fake clock, so a seed plays the same each
// time.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "soak/saved_files.h"
#include "soak/soak_game.h"
#include "soak/soak_tasks.h"
#include "support/game_driver.h"
#include "support/menu_bot.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr int killsALife = 10;
/// Looks of the bot, one before each of its steps, before a kill between two frames.
constexpr int mostLooksBeforeAKill = 40;

/// One segment in this many plays on a full disk, with at most this much room left on it.
constexpr int fullDiskOdds = 4;
constexpr int mostRoomOnAFullDisk = 6000;
/// Past this many looks a kill that has not come is dealt between two frames.
constexpr int lookGiveUp = 200;
/// Below a stage's dearest Play the bot waits on the calendar for the energy to come back, as a player would.
constexpr int leastEnergyForAPlay = 8;
constexpr std::int64_t energyWaitSeconds = 8 * 12 * 60 + 90;
/// Runs are mostly left on their first days, which gives more trips through the menu and its saves for the time.
constexpr int mostDaysBeforeLeaving = 3;
constexpr double longestRunSeconds = 1800;

/// Where, in the kinds of file operations, a kill in the middle of one may land: inside a write, which leaves half
/// of its bytes, before a flush, before a rename or a deletion; and how many of the kind may come first. A save pass
/// writes, flushes and renames each of its files, with its marker, which it deletes at the end, and the logs and
/// settings are written between passes. Reads are not counted, so that the soak's own looks at the saved files never
/// move the moment.
struct KillKind {
    const char* name;
    int most;
};
constexpr KillKind killKinds[] = {{"write", 24}, {"flush", 16}, {"rename", 6}, {"delete", 3}};

enum class Moment { BetweenFrames, InAFileOperation };

/// How one segment of a life ends in its kill.
struct Plan {
    Moment moment = Moment::BetweenFrames;
    /// Looks before the kill between frames; or operations of `kind` before the one in which it dies.
    int count = 1;
    std::string kind;
    /// The room left on the disk through the segment; none for a disk with room.
    std::optional<int> room;
    /// Whether the next start finds the disk as full as the kill left it.
    bool fullAtNextStart = false;

    std::string Describe() const {
        std::string text = moment == Moment::BetweenFrames
                               ? fmt::format("killed between two frames after {} looks", count)
                               : fmt::format("killed in {} operation {}", kind, count);
        if (room) text += fmt::format(", the disk full with {} bytes left", *room);
        if (fullAtNextStart) text += ", and still full at the next start";
        return text;
    }
};

/// Why a kill's next start was not sound; the life stops there.
struct KillFault {
    std::uint64_t seed = 0;
    int kill = 0;
    std::string plan;
    std::string what;
};

/// The figures of the whole soak.
struct Tally {
    int kills = 0;
    int inAFileOperation = 0;
    int onAFullDisk = 0;
    /// Kills on a full disk around which the game had a write refused for want of room.
    int ranOutOfRoom = 0;
    int withUnsavedChanges = 0;
    int finishedPasses = 0;
    std::vector<KillFault> faults;
};

bool IsDeath(const std::exception& error) {
    const std::string what = error.what();
    return what.find("ended unexpectedly") != std::string::npos || what.find("process is gone") != std::string::npos;
}

/// Errors a full disk may make the game report, and no other.
bool IsFullDiskError(const std::string& error) {
    return error.find("No space left on device") != std::string::npos;
}

class Life {
public:
    Life(std::uint64_t seed, int kills)
        : seed(seed),
          kills(kills),
          soak(fmt::format("kills-{}", seed), {.seed = seed}),
          game(soak.Game()),
          note(game.DataFolder().string() + ".note.json"),
          random(seed) {}

    ~Life() { std::filesystem::remove(note); }
    Life(const Life&) = delete;
    Life& operator=(const Life&) = delete;

    void Run(Tally& tally) {
        int kill = 0;
        Plan plan;
        std::string fault;
        try {
            LaunchTaught(game);
            player = game.PlayerId();
            for (kill = 1; kill <= kills; ++kill) {
                const auto began = std::chrono::steady_clock::now();
                plan = NextPlan();
                PlayUntilKilled(plan);
                CheckStart(plan);
                // What the driver itself found wrong on the way, such as a press that could not land.
                if (!soak.Sound()) break;
                Count(plan, tally);
                const bool cameLate = plan.moment == Moment::InAFileOperation && !diedInAFileOperation;
                Tell(fmt::format("seed {} kill {}: {}{}{}; started again whole, in {:.0f} s", seed, kill,
                                 plan.Describe(), cameLate ? " (which never came: killed between two frames)" : "",
                                 ranOutOfRoom ? " (the disk refused a write)" : "",
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()));
            }
            game.Quit();
            Judge(game.TakeErrors(), "as the game closed");
        } catch (const std::exception& error) {
            fault = error.what();
            // The game may be gone, or past answering: it is not asked to quit.
            game.Kill();
        }
        if (!fault.empty()) soak.Fault(fault);
        const std::filesystem::path folder = game.DataFolder();
        const std::vector<std::string> faults = soak.Finish();
        if (faults.empty()) return;
        KillFault found{seed, std::min(kill, kills), plan.Describe(), ""};
        for (const std::string& each : faults) found.what += "\n  " + each;
        found.what += "\n  The data folder: " + folder.string();
        Tell(fmt::format("seed {} kill {}: FAULT:{}", found.seed, found.kill, found.what));
        tally.faults.push_back(found);
    }

private:
    Plan NextPlan() {
        Plan plan;
        plan.moment = Chance(2) ? Moment::InAFileOperation : Moment::BetweenFrames;
        if (plan.moment == Moment::BetweenFrames) {
            plan.count = Between(1, mostLooksBeforeAKill);
        } else {
            const KillKind& kind = killKinds[Between(0, static_cast<int>(std::size(killKinds)) - 1)];
            plan.kind = kind.name;
            plan.count = Between(1, kind.most);
        }
        if (Chance(fullDiskOdds)) {
            plan.room = Between(0, mostRoomOnAFullDisk);
            plan.fullAtNextStart = Chance(2);
        }
        return plan;
    }

    bool Chance(int odds) { return std::uniform_int_distribution<int>(1, odds)(random) == 1; }
    int Between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); }

    Json Profile() { return Json::parse(game.Send(R"({"do":"profile"})")); }
    Json Saved() { return Json::parse(game.Send(R"({"do":"saved"})")); }

    /// One look of the bot, before each of its steps: the back end and the saved files as they stand. True when the
    /// kill between frames is due.
    bool Look() {
        lastBackend = Profile().at("backend");
        lastSaved = Saved();
        ++looks;
        if (current->moment == Moment::BetweenFrames) return looks >= current->count;
        return looks >= lookGiveUp;
    }

    /// Plays on from the menu, spending and running, until the game is killed as planned.
    void PlayUntilKilled(const Plan& chosen) {
        current = &chosen;
        looks = 0;
        ranOutOfRoom = false;
        std::filesystem::remove(note);
        game.Send(Json{{"do", "disk_space"}, {"bytes", chosen.room ? Json(*chosen.room) : Json()}}.dump());
        fullDisk = chosen.room.has_value();
        if (chosen.moment == Moment::InAFileOperation) {
            // The first look comes before the arming: the soak's own reads of the saves are never counted.
            Look();
            game.Send(
                Json{{"do", "die_at"}, {"operation", chosen.count}, {"kind", chosen.kind}, {"note", note.string()}}
                    .dump());
        }
        try {
            while (!Look()) PlayAStretch();
            // Due between two frames, or the kill in a file operation never came: the files are at rest.
            lastSaved = Saved();
            game.Kill();
            diedInAFileOperation = false;
        } catch (const std::exception& error) {
            if (!IsDeath(error)) throw;
            game.Kill();
            if (!std::filesystem::exists(note))
                throw std::runtime_error(fmt::format("the game died unbidden: {}", error.what()));
            diedInAFileOperation = true;
        }
        errorsBeforeTheKill = game.TakeErrors();
    }

    /// Some of the game: the menu's spending, or a run, looked at before each step.
    void PlayAStretch() {
        RunBot menuHand(game, {.seed = seed * 1000 + looks});
        if (!menuHand.ReachPlay()) throw std::runtime_error(menuHand.LastResult().stoppedBy);
        if (Chance(3)) {
            MenuBot spender(game, menuHand, Chance(2));
            if (!spender.SpendAll()) throw std::runtime_error(menuHand.LastResult().stoppedBy);
            if (Look()) return;
        }
        if (Profile().at("energy").get<int>() < leastEnergyForAPlay) game.MoveClock(energyWaitSeconds);
        RunBot runner(game, {.seed = seed * 1000 + looks,
                             .revive = Chance(2) ? RunBot::Revive::Watch : RunBot::Revive::Skip,
                             .leaveOnDay = Chance(4) ? 0 : Between(1, mostDaysBeforeLeaving),
                             .longestRun = longestRunSeconds,
                             .buy = true});
        if (!runner.StartRun()) throw std::runtime_error(runner.LastResult().stoppedBy);
        if (runner.PlayUntil([&] { return Look(); }, "the kill")) return;
        // Home, or stuck: a stuck bot is told, and the menu is found again from wherever the game is.
        if (!runner.LastResult().backAtMenu && game.ActiveScene() != "Main Menu") {
            throw std::runtime_error(runner.LastResult().stoppedBy);
        }
    }

    /// Only a full disk may make the game report errors here.
    void Judge(const std::vector<std::string>& errors, const std::string& when) {
        for (const std::string& error : errors) {
            if (!(fullDisk && IsFullDiskError(error))) throw std::runtime_error(when + ": " + error);
            ranOutOfRoom = true;
        }
    }

    /// The next start after the kill: it reaches Play with a whole save, the one the kill left, the same player,
    /// the client agreeing with the back end, nothing set aside as unreadable, and no error but a full disk's.
    void CheckStart(const Plan& chosen) {
        Judge(errorsBeforeTheKill, "before the kill");
        if (!lastSaved.is_object()) throw std::runtime_error("before the kill, the saved files did not load");
        // What the next start may load: the files as they stood, or, when the kill came in the middle of a save, the
        // state being saved, or the one the last look saw and a save of this step may have written. One step of the
        // bot may take several saves (two purchases in the menu), so the files as the kill found them count too:
        // the game reads them, in a kill outside a rename, only while no whole marker stands: the last whole pass.
        std::vector<Json> allowed = {lastSaved};
        Json beingSaved;
        if (diedInAFileOperation) {
            std::ifstream noted(note);
            const Json atTheKill = Json::parse(noted);
            beingSaved = atTheKill.at("backend");
            allowed.push_back(beingSaved);
            allowed.push_back(lastBackend);
            if (atTheKill.at("saved").is_object()) allowed.push_back(atTheKill.at("saved"));
        }
        hadUnsavedChanges = lastBackend != lastSaved;

        game.Launch();
        fullDisk = chosen.fullAtNextStart;
        if (fullDisk) game.Send(R"({"do":"disk_space","bytes":0})");
        // Read as the menu opens, before the bot takes what it announces.
        game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the start-up to reach the menu");
        const Json loaded = Profile().at("backend");
        if (std::ranges::find(allowed, loaded) == allowed.end()) {
            std::string shown =
                fmt::format("the start loaded a state the game never saved:\n  loaded {}", loaded.dump());
            for (const Json& state : allowed) shown += "\n  allowed " + state.dump();
            throw std::runtime_error(shown);
        }
        RunBot bot(game, {.seed = seed});
        if (!bot.ReachPlay()) throw std::runtime_error("after the kill, " + bot.LastResult().stoppedBy);
        const Json atRest = Profile();
        if (atRest.at("client") != atRest.at("backend")) {
            throw std::runtime_error(fmt::format("the client and the back end disagree:\n  client {}\n  back end {}",
                                                 atRest.at("client").dump(), atRest.at("backend").dump()));
        }
        if (game.PlayerId() != player) throw std::runtime_error("the start made a new player");
        for (const auto& [name, bytes] : FilesIn(game.DataFolder())) {
            if (name.find(".unreadable-") != std::string::npos) {
                throw std::runtime_error("the start found a save unreadable and set it aside: " + name);
            }
        }
        Judge(game.TakeErrors(), "at the next start");
        finishedAPass = diedInAFileOperation && loaded == beingSaved && loaded != lastSaved;
    }

    void Count(const Plan& chosen, Tally& tally) const {
        ++tally.kills;
        tally.inAFileOperation += diedInAFileOperation;
        tally.onAFullDisk += chosen.room.has_value();
        tally.ranOutOfRoom += ranOutOfRoom;
        tally.withUnsavedChanges += hadUnsavedChanges;
        tally.finishedPasses += finishedAPass;
    }

    const std::uint64_t seed;
    const int kills;
    SoakGame soak;
    GameDriver& game;
    const std::filesystem::path note;
    std::mt19937_64 random;
    std::string player;

    const Plan* current = nullptr;
    int looks = 0;
    bool fullDisk = false;
    bool ranOutOfRoom = false;
    Json lastBackend;
    Json lastSaved;
    bool diedInAFileOperation = false;
    std::vector<std::string> errorsBeforeTheKill;
    bool hadUnsavedChanges = false;
    bool finishedAPass = false;
};

int Run(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv, {{"kills", 500}, {"seed", 1}, {"jobs", 3}});
    const int count = static_cast<int>(options.at("kills"));
    const std::uint64_t firstSeed = options.at("seed");
    const int jobs = static_cast<int>(options.at("jobs"));
    const int lives = (count + killsALife - 1) / killsALife;
    std::vector<Tally> tallies(static_cast<std::size_t>(lives));
    std::vector<std::function<void()>> tasks;
    for (int life = 0; life < lives; ++life) {
        const int kills = std::min(killsALife, count - life * killsALife);
        tasks.emplace_back([&tallies, firstSeed, life, kills] {
            Life(firstSeed + static_cast<std::uint64_t>(life), kills).Run(tallies[static_cast<std::size_t>(life)]);
        });
    }
    const auto start = std::chrono::steady_clock::now();
    RunTasks(tasks, jobs);
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;

    Tally total;
    for (const Tally& tally : tallies) {
        total.kills += tally.kills;
        total.inAFileOperation += tally.inAFileOperation;
        total.onAFullDisk += tally.onAFullDisk;
        total.ranOutOfRoom += tally.ranOutOfRoom;
        total.withUnsavedChanges += tally.withUnsavedChanges;
        total.finishedPasses += tally.finishedPasses;
        total.faults.insert(total.faults.end(), tally.faults.begin(), tally.faults.end());
    }
    std::printf(
        "\n%d kills in %.1f minutes over %d jobs: %d in a file operation, %d on a full disk (%d of them with a write "
        "refused for want of room), %d with changes not yet saved, %d after which the start finished the save the "
        "kill cut short\n",
        total.kills, minutes, jobs, total.inAFileOperation, total.onAFullDisk, total.ranOutOfRoom,
        total.withUnsavedChanges, total.finishedPasses);
    for (const KillFault& fault : total.faults) {
        std::printf("\nFAULT at seed %llu kill %d (%s), replayed by scripts/soak kills --seed %llu --kills %d:\n%s\n",
                    static_cast<unsigned long long>(fault.seed), fault.kill, fault.plan.c_str(),
                    static_cast<unsigned long long>(fault.seed), fault.kill, fault.what.c_str());
    }
    return total.faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    return rm::SoakMain(argc, argv, "kill_soak", rm::Run);
}
