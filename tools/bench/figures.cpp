// The game's speed figures, each beside its bound and beside an empty window measured in the same run:
//     figures [--repeats N] [--runs N]
// Every probe runs in a process of its own, started from here, so that a launch is timed from the moment the
// system was asked to start the program. Each figure is taken `--repeats` times (3 by default) and shown as the
// median with the spread; the memory kept between runs is taken once, over `--runs` runs (50 by default).
//
// It exits with 1 when a figure that holds today and does not hang on how busy the machine is misses its bound: the
// memory above the window, the batches of the heaviest fight, the growth of the memory from run to run and the
// minimised game's processor time. The timed figures are told as met or missed and fail nothing, since on a shared
// machine a miss may be a neighbour's doing; their spread shows how much.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "probe_lines.h"

extern char** environ;

namespace rm {
namespace {

constexpr double nanosecondsASecond = 1e9;
constexpr double kibibytesAMebibyte = 1024;
constexpr double percent = 100;
constexpr int defaultRepeats = 3;
constexpr int defaultRuns = 50;
/// The run after which long_play first reads the memory.
constexpr int settledRun = 5;

// The bounds.
constexpr double launchSeconds = 0.9;
constexpr double firstPictureRatio = 1.5;
constexpr double memoryAboveWindowMebibytes = 60;
constexpr double growthPercent = 2;
constexpr double fightFrameMilliseconds = 1;
constexpr int fightBatches = 40;
constexpr double longestFrameMilliseconds = 8;
/// "Next to no processor time": a hundredth of one core.
constexpr double minimisedShare = 0.01;

/// What one probe told, with the moment it was started.
struct Told {
    std::int64_t started = 0;
    std::map<std::string, std::string> figures;

    double Number(const std::string& name) const {
        const auto found = figures.find(name);
        if (found == figures.end()) throw std::runtime_error("the probe never told " + name);
        return std::stod(found->second);
    }
    /// Seconds from the start to a moment the probe told.
    double SecondsTo(const std::string& moment) const {
        return (Number(moment) - static_cast<double>(started)) / nanosecondsASecond;
    }
};

std::filesystem::path Beside(std::string_view program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// Starts the program with its output to us, reads what it tells until it ends, and fails when it failed, unless
/// `failed` is given to learn of it.
Told RunProbe(std::string_view program, std::vector<std::string> arguments, bool* failed = nullptr) {
    const std::string path = Beside(program).string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    Told told;
    pid_t pid = -1;
    told.started = probe::Now();
    const int failure = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        throw std::runtime_error(path + " did not start");
    }
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0) text.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (failed) *failed = !ended;
    if (!ended && !failed) {
        throw std::runtime_error(
            fmt::format("{} {} failed (status {})", program, arguments.empty() ? "" : arguments[0], status));
    }
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const auto space = line.find(' ');
        if (space != std::string::npos) told.figures[line.substr(0, space)] = line.substr(space + 1);
    }
    if (told.figures.contains("stuck")) throw std::runtime_error(fmt::format("{}: {}", program, told.figures["stuck"]));
    return told;
}

/// A figure taken several times.
struct Samples {
    std::vector<double> values;

    double Median() const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double Low() const { return values.empty() ? 0 : *std::ranges::min_element(values); }
    double High() const { return values.empty() ? 0 : *std::ranges::max_element(values); }
};

struct Row {
    std::string figure;
    std::string bound;
    std::string game;
    std::string window;
    bool met = true;
    bool guarded = false;
};

std::string Spread(const Samples& samples, std::string_view unit, int decimals) {
    const std::string suffix = unit.empty() ? "" : " " + std::string(unit);
    if (samples.values.size() < 2) return fmt::format("{:.{}f}{}", samples.Median(), decimals, suffix);
    return fmt::format("{:.{}f}{} ({:.{}f}-{:.{}f})", samples.Median(), decimals, suffix, samples.Low(), decimals,
                       samples.High(), decimals);
}

/// The player's folder for one launch: a fresh copy of the prepared one, since a launch saves into it.
std::filesystem::path FreshCopy(const std::filesystem::path& prepared, const std::filesystem::path& into) {
    std::filesystem::remove_all(into);
    std::filesystem::copy(prepared, into, std::filesystem::copy_options::recursive);
    return into;
}

struct Options {
    int repeats = defaultRepeats;
    int runs = defaultRuns;
};

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--repeats") options.repeats = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--runs") options.runs = std::atoi(argv[i + 1]);
    }
    return options;
}

void Print(const std::vector<Row>& rows) {
    std::printf("%s\n", fmt::format("{:<48} {:<22} {:<30} {:<20} {}", "figure", "bound", "game: median (spread)",
                                    "empty window", "verdict")
                            .c_str());
    for (const Row& row : rows) {
        // A row told only to explain the one above it has no bound of its own.
        const bool told = row.bound.starts_with('(');
        const std::string verdict =
            told ? "" : std::string(row.met ? "met" : "MISSED") + (row.guarded ? "" : " (not guarded)");
        std::printf("%s\n",
                    fmt::format("{:<48} {:<22} {:<30} {:<20} {}", row.figure, row.bound, row.game, row.window, verdict)
                        .c_str());
    }
}

int Measure(const Options options) {
    const auto work = std::filesystem::temp_directory_path() / fmt::format("ravelmoor-figures-{}", getpid());
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const auto prepared = work / "prepared";
    RunProbe("long_play", {"--prepare", prepared.string()});

    // The first start of each program reads its files from the disk; the figures are of the starts after it.
    RunProbe("empty_window", {});
    RunProbe("speed_probe", {"launch", FreshCopy(prepared, work / "player").string()});

    Samples windowPicture, windowMemory, launch, picture, menuMemory, menuShare, minimised, p99, longest,
        longestWithHandOver, batches, fightMemory;
    std::string battle;
    Samples longestAt, longestUpdate, hitches;
    int fightFrames = 0;
    for (int repeat = 0; repeat < options.repeats; ++repeat) {
        const Told window = RunProbe("empty_window", {});
        windowPicture.values.push_back(window.SecondsTo("first_picture"));
        windowMemory.values.push_back(window.Number("resident_kib") / kibibytesAMebibyte);

        const Told menu = RunProbe("speed_probe", {"launch", FreshCopy(prepared, work / "player").string()});
        launch.values.push_back(menu.SecondsTo("menu_takes_a_tap"));
        picture.values.push_back(menu.SecondsTo("first_picture"));
        menuMemory.values.push_back(menu.Number("resident_kib") / kibibytesAMebibyte);

        const Told away = RunProbe("speed_probe", {"background", FreshCopy(prepared, work / "player").string()});
        menuShare.values.push_back(away.Number("menu_cpu_per_s"));
        minimised.values.push_back(away.Number("background_cpu_per_s"));

        const Told fight = RunProbe("speed_probe", {"fight"});
        battle = fight.figures.at("battle");
        p99.values.push_back(fight.Number("frame_p99_ms"));
        longest.values.push_back(fight.Number("frame_longest_ms"));
        longestAt.values.push_back(fight.Number("frame_longest_at"));
        longestUpdate.values.push_back(fight.Number("frame_longest_update_ms"));
        hitches.values.push_back(fight.Number("frames_over_8_ms"));
        fightFrames = static_cast<int>(fight.Number("frames"));
        longestWithHandOver.values.push_back(fight.Number("frame_with_hand_over_longest_ms"));
        batches.values.push_back(fight.Number("batches"));
        fightMemory.values.push_back(fight.Number("resident_kib") / kibibytesAMebibyte);
    }
    std::optional<double> growth;
    int runsPlayed = 0;
    bool playStopped = false;
    if (options.runs > 0) {
        const Told played = RunProbe("long_play", {"--runs", std::to_string(options.runs)}, &playStopped);
        if (played.figures.contains("runs_played")) {
            runsPlayed = static_cast<int>(played.Number("runs_played"));
            growth = (played.Number("resident_kib_last") / played.Number("resident_kib_settled") - 1) * percent;
        }
    }
    std::filesystem::remove_all(work);

    const double window = windowMemory.Median();
    const auto above = [window](Samples samples) {
        for (double& value : samples.values) value -= window;
        return samples;
    };
    const Samples menuAbove = above(menuMemory), fightAbove = above(fightMemory);
    std::vector<Row> rows{
        {"launch to a menu that takes a tap", fmt::format("<= {} s", launchSeconds), Spread(launch, "s", 3), "-",
         launch.Median() <= launchSeconds},
        {"first picture", fmt::format("<= {} x the window's", firstPictureRatio),
         fmt::format("{} = {:.2f} x", Spread(picture, "s", 3), picture.Median() / windowPicture.Median()),
         Spread(windowPicture, "s", 3), picture.Median() <= firstPictureRatio * windowPicture.Median()},
        {"memory at the menu, above the window", fmt::format("<= {} MiB", memoryAboveWindowMebibytes),
         Spread(menuAbove, "MiB", 1), Spread(windowMemory, "MiB", 1), menuAbove.Median() <= memoryAboveWindowMebibytes,
         true},
        {"memory in the heaviest fight, above the window", fmt::format("<= {} MiB", memoryAboveWindowMebibytes),
         Spread(fightAbove, "MiB", 1), Spread(windowMemory, "MiB", 1),
         fightAbove.Median() <= memoryAboveWindowMebibytes, true},
        {fmt::format("heaviest fight ({}): frame p99", battle), fmt::format("<= {} ms", fightFrameMilliseconds),
         Spread(p99, "ms", 3), "-", p99.Median() <= fightFrameMilliseconds},
        {"heaviest fight: batches", fmt::format("<= {}", fightBatches), Spread(batches, "", 0), "-",
         batches.High() <= fightBatches, true},
        {"heaviest fight: longest frame", fmt::format("<= {} ms", longestFrameMilliseconds), Spread(longest, "ms", 2),
         "-", longest.Median() <= longestFrameMilliseconds},
        {"  which frame of the fight", "(told)", Spread(longestAt, "", 0), "-", true},
        {"  the update's part of it", "(told)", Spread(longestUpdate, "ms", 2), "-", true},
        {fmt::format("  frames over {} ms, of {}", longestFrameMilliseconds, fightFrames), "(told)",
         Spread(hitches, "", 0), "-", true},
        {"  the longest, with the hand-over to the window", "(told)", Spread(longestWithHandOver, "ms", 2), "-", true},
        {"minimised: processor time a second", fmt::format("<= {} s", minimisedShare), Spread(minimised, "s", 4), "-",
         minimised.Median() <= minimisedShare, true},
        {"  at the menu, for comparison", "(told)", Spread(menuShare, "s", 3), "-", true},
    };
    if (options.runs > 0) {
        // A play that stopped early proves nothing of the runs it never reached.
        const std::string played = playStopped ? fmt::format(" (stopped after run {})", runsPlayed) : "";
        rows.push_back({fmt::format("memory growth, run {} to run {}", settledRun, options.runs),
                        fmt::format("< {} %", growthPercent),
                        growth ? fmt::format("{:.2f} %{}", *growth, played) : "no figure" + played, "-",
                        growth && !playStopped && *growth < growthPercent, true});
    }
    Print(rows);
    const bool regressed = std::ranges::any_of(rows, [](const Row& row) { return row.guarded && !row.met; });
    return regressed ? 1 : 0;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    try {
        return rm::Measure(rm::Read(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "figures: %s\n", error.what());
        return 2;
    }
}
