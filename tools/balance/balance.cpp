// Plays the real game with the run bot over many seeds and tells whether the campaign is tuned: for each stage, how
// often a fresh hero wins it (on the first stage, a new player in the real first run from an empty data folder), and
// one who has arrived there as a new player who spends what he earns, grown by the campaign's own bots from the first
// run on, merging and not from the same grown hero, and on a middle stage that player as he set out on the run that
// first cleared it, merging and not, and how long a run takes; for each
// item of the backpack, the damage a cell of the bag gives it against a typical wave, its targets, area and chains
// counted from the fight's own numbers as `ItemDamages` tells, against the median of its tier; and how many runs a
// new player who spends what he earns needs to clear the campaign, with and without watching ads, and how many of
// them he spends at one stage. Exits with 1 when a figure misses, and with 3 when a game did not play out (it stopped,
// stuck or reported an error), naming the seeds that replay each.
//
//     balance [--seeds N] [--from S] [--stage S] [--campaigns N] [--jobs J]
//
// Each game is a child process on a fake clock, stepped as fast as it goes; several play at once.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "item_damage.h"
#include "platform/asset_files.h"
#include "support/failure_sink.h"
#include "support/game_driver.h"
#include "support/menu_bot.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;

/// The figures the campaign is tuned to.
constexpr double leastFirstRunWins = 0.95;
constexpr double mostLastStageWins = 0.05;
constexpr int leastCampaignRuns = 20;
constexpr int mostCampaignRuns = 60;
constexpr int mostRunsAtOneStage = 12;
constexpr double leastRunMinutes = 3;
constexpr double mostRunMinutes = 12;
/// How many more wins in a hundred a bot that merges must take on a middle stage than one that does not, and the
/// middle stages: the two middle lands, the bog and the graveyard.
constexpr double leastMergeGain = 0.15;
constexpr int firstMiddleStage = 3;
constexpr int lastMiddleStage = 6;
constexpr double mostDamageOverMedian = 2;
constexpr double leastDamageOverMedian = 0.5;

/// What the program answers when a figure misses, and when a game did not play out; 2 is for a wrong command line.
constexpr int exitMissed = 1;
constexpr int exitFault = 3;
/// A campaign that has not ended after this many runs counts as never cleared.
constexpr int campaignGiveUpRuns = 100;
/// More games at once than this and they starve one another on a shared machine.
constexpr int mostJobs = 4;
/// Game seconds for a run, well past the longest the figures allow, and for a stage's Play to take the hero out.
constexpr double longestRunSeconds = 1800;
constexpr double secondsAMinute = 60;
/// Past the minute in which the last unit of energy comes.
constexpr int energySlackSeconds = 90;
/// A new player's calendar starts on this day (1 January 2027, UTC), at an hour of the seed's.
constexpr std::int64_t firstCalendarDay = 1798761600;
constexpr std::int64_t secondsAnHour = 3600;
constexpr std::uint64_t hoursADay = 24;

struct Options {
    int seeds = 20;
    std::uint64_t from = 1;
    std::optional<int> stage;
    std::optional<int> campaigns;
    int jobs = mostJobs;
};

Options Read(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--seeds" && hasValue) {
            options.seeds = std::stoi(argv[++i]);
        } else if (option == "--from" && hasValue) {
            options.from = std::stoull(argv[++i]);
        } else if (option == "--stage" && hasValue) {
            options.stage = std::stoi(argv[++i]);
        } else if (option == "--campaigns" && hasValue) {
            options.campaigns = std::stoi(argv[++i]);
        } else if (option == "--jobs" && hasValue) {
            options.jobs = std::clamp(std::stoi(argv[++i]), 1, mostJobs);
        } else {
            throw std::invalid_argument(fmt::format("Unknown option {}", option));
        }
    }
    if (options.seeds < 0 || (options.campaigns && *options.campaigns < 0)) {
        throw std::invalid_argument("A count of seeds is never negative");
    }
    return options;
}

/// What a stage asks of a run, as the stages file writes it.
struct StageShown {
    std::string name;
    int energyCost = 0;
};

std::vector<StageShown> Stages() {
    std::vector<StageShown> stages;
    const Json file = Json::parse(AssetFiles::Read("data/stages.json"));
    for (const Json& stage : file.at("stages")) {
        stages.push_back({stage.at("name").get<std::string>(), stage.at("playEnergyCost").get<int>()});
    }
    return stages;
}

std::filesystem::path TaskFolder(const std::string& task) {
    return std::filesystem::temp_directory_path() / fmt::format("ravelmoor-balance-{}-{}", ::getpid(), task);
}

/// A player's saved game as a growing campaign left it on arriving at a stage, and the calendar's moment then.
struct Arrival {
    std::filesystem::path folder;
    std::int64_t clock = 0;
    /// The seed the campaign's game was launched with from there: a hero the table plays from the arrival meets the
    /// dice of the campaign's run that followed it.
    std::uint64_t seed = 0;
};

/// An arrival whose folder goes once the last run that starts from it is over.
struct KeptArrival {
    explicit KeptArrival(Arrival arrival) : arrival(std::move(arrival)) {}
    ~KeptArrival() {
        std::error_code ignored;
        std::filesystem::remove_all(arrival.folder, ignored);
    }
    KeptArrival(const KeptArrival&) = delete;
    KeptArrival& operator=(const KeptArrival&) = delete;

    const Arrival arrival;
};

/// Where a new player's calendar starts. On the machine's clock a seed would play another campaign each time it was
/// played, its days turning over at other moments of it; a fixed day keeps a seed's replay the same, and the seed's
/// hour still sets a new player's first midnight early or late in his campaign, as a real player's falls.
std::int64_t NewPlayerCalendar(std::uint64_t seed) {
    return firstCalendarDay + static_cast<std::int64_t>(seed % hoursADay) * secondsAnHour;
}

/// A game of its own for one task, on a data folder that goes with it: an empty one on a new player's calendar, or a
/// copy of an arrival's, whose calendar carries on from the moment it was kept.
class OwnGame {
public:
    OwnGame(std::uint64_t seed, const std::string& task, const Arrival* from = nullptr)
        : folder(TaskFolder(task)), game(Prepared(seed, folder, from)) {}
    ~OwnGame() {
        game.Quit();
        std::filesystem::remove_all(folder);
    }
    OwnGame(const OwnGame&) = delete;
    OwnGame& operator=(const OwnGame&) = delete;

    static GameDriver::Options Prepared(std::uint64_t seed, const std::filesystem::path& folder, const Arrival* from) {
        std::filesystem::remove_all(folder);
        if (!from) {
            std::filesystem::create_directories(folder);
            return {.seed = seed, .dataFolder = folder, .calendarStart = NewPlayerCalendar(seed)};
        }
        std::filesystem::copy(from->folder, folder, std::filesystem::copy_options::recursive);
        return {.seed = from->seed, .dataFolder = folder, .calendarStart = from->clock};
    }

    const std::filesystem::path folder;
    GameDriver game;
};

std::mutex printing;

/// A line of the soak's progress, whole whichever game tells it.
void Tell(const std::string& line) {
    const std::scoped_lock guard(printing);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

/// Who plays a stage in the stage table: a fresh hero with nothing spent; one who has arrived there as a new player
/// who spends what he earns, grown by the campaign's own bots from the first run on; or, on a middle stage, that
/// player as he set out on the run that first cleared it, grown to the stage's edge.
enum class Hero { Fresh, Arrived, Clearing };

bool IsMiddleStage(int stage) {
    return stage >= firstMiddleStage && stage <= lastMiddleStage;
}

struct StageRun {
    int stage = 0;
    std::uint64_t seed = 0;
    Hero hero = Hero::Fresh;
    bool merge = true;
    RunBot::Ending ending = RunBot::Ending::None;
    double minutes = 0;
    /// Empty when the run played out; otherwise why not.
    std::string fault;
};

std::string Describe(const StageRun& run) {
    return fmt::format("stage {} seed {}, {} hero{}", run.stage, run.seed,
                       run.hero == Hero::Fresh     ? "a fresh"
                       : run.hero == Hero::Arrived ? "an arrived"
                                                   : "a clearing",
                       run.merge ? "" : " not merging");
}

bool InMenu(GameDriver& game) {
    return game.ActiveScene() == "Main Menu" && game.Exists("tab_world") && !game.Exists("title");
}

void WaitForStartUp(GameDriver& game) {
    game.WaitUntil([&] { return game.ActiveScene() != "Splash" && game.ActiveScene() != "Loading"; },
                   "the start-up to end");
}

/// A new player's game on an empty data folder: the first start opens on the first run, its opening, its swipe and
/// bag lessons and its end, which he plays through to the menu as a stranger would.
RunBot::Result PlayFirstRun(GameDriver& game, std::uint64_t seed, bool merge) {
    game.Launch();
    // Only the first run stages the swipe lesson beside the hero.
    game.WaitUntil([&] { return game.Exists("swipe_lesson") && game.Exists("hero"); }, "the first run");
    RunBot bot(game, {.seed = seed,
                      .revive = RunBot::Revive::Skip,
                      .longestRun = longestRunSeconds,
                      .merge = merge,
                      .watchAds = false});
    bot.PlayUntil([&] { return InMenu(game); }, "the menu after the first run");
    return bot.LastResult();
}

/// The command that plays a stage's seed again, all three heroes of it.
std::string StageReplay(int stage, std::uint64_t seed) {
    return fmt::format("scripts/soak balance --stage {} --from {} --seeds 1 --campaigns 0", stage, seed);
}

/// The command that plays a campaign's seed again, with ads and without.
std::string CampaignReplay(std::uint64_t seed) {
    return fmt::format("scripts/soak balance --seeds 0 --campaigns 1 --from {}", seed);
}

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

int StageReached(GameDriver& game) {
    return Profile(game).at("client").at("stage")[0].get<int>();
}

/// The place of the stage that the world tab's Play starts, by the name the game gives it; the stage reached when
/// the game names none.
int StageToPlay(GameDriver& game, const std::vector<StageShown>& stages, int reached) {
    const Json name = Profile(game).at("stage");
    if (!name.is_string()) return reached;
    const auto shown = std::ranges::find(stages, name.get<std::string>(), &StageShown::name);
    return shown == stages.end() ? reached : static_cast<int>(shown - stages.begin());
}

/// The plan of a run between the menus, as the campaign's player plays it: he buys at the merchant, and with ads he
/// watches them for a revive and for what they pay.
RunBot::Plan CampaignPlan(std::uint64_t seed, bool ads, bool merge) {
    return {.seed = seed,
            .revive = ads ? RunBot::Revive::Watch : RunBot::Revive::Skip,
            .longestRun = longestRunSeconds,
            .buy = true,
            .merge = merge,
            .watchAds = ads};
}

/// A fresh hero, taught and with nothing spent, who has reached the stage plays it once.
RunBot::Result PlayFresh(GameDriver& game, const StageRun& run) {
    LaunchTaught(game);
    if (run.stage > 0) game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", run.stage));
    game.Relaunch();
    RunBot bot(game, {.seed = run.seed,
                      .revive = RunBot::Revive::Skip,
                      .longestRun = longestRunSeconds,
                      .merge = run.merge,
                      .watchAds = false});
    return bot.PlayRun();
}

/// The hero a growing campaign brought to the stage, or had there before the run that cleared it, waits for the
/// energy its Play needs, spends what he holds, as the campaign's player does before each run, and plays the stage
/// once as that player would, merging or not.
RunBot::Result PlayArrived(GameDriver& game, const std::vector<StageShown>& stages, const StageRun& run) {
    game.Launch();
    WaitForStartUp(game);
    game.RestForEnergy(stages[run.stage].energyCost, energySlackSeconds);
    RunBot menuHand(game, {.seed = run.seed});
    if (!MenuBot(game, menuHand, false).SpendAll()) throw std::runtime_error(menuHand.LastResult().stoppedBy);
    const int stage = StageToPlay(game, stages, StageReached(game));
    if (stage != run.stage) {
        throw std::runtime_error(
            fmt::format("Play starts stage {}, not the stage {} the hero arrived at", stage, run.stage));
    }
    RunBot bot(game, CampaignPlan(run.seed, false, run.merge));
    return bot.PlayRun();
}

/// A hero plays the stage once and comes home; the first stage's heroes are new players in the real first run, and
/// a later stage's arrived hero starts from the `arrival` his campaign kept.
StageRun PlayStage(const std::vector<StageShown>& stages, StageRun run, const Arrival* arrival) {
    std::vector<std::string> failures;
    FailureSink::current = &failures;
    try {
        OwnGame own(run.seed,
                    fmt::format("stage{}-{}-{}-{}", run.stage, run.seed, static_cast<int>(run.hero),
                                run.merge ? "merge" : "plain"),
                    run.stage > 0 ? arrival : nullptr);
        const RunBot::Result result = run.stage == 0            ? PlayFirstRun(own.game, run.seed, run.merge)
                                      : run.hero == Hero::Fresh ? PlayFresh(own.game, run)
                                                                : PlayArrived(own.game, stages, run);
        run.ending = result.ending;
        run.minutes = result.seconds / secondsAMinute;
        run.fault = result.stoppedBy;
    } catch (const std::exception& error) {
        run.fault = error.what();
    }
    FailureSink::current = nullptr;
    for (const std::string& failure : failures) run.fault += (run.fault.empty() ? "" : "\n") + failure;
    return run;
}

struct CampaignRun {
    std::uint64_t seed = 0;
    bool ads = false;
    bool cleared = false;
    int runs = 0;
    /// Runs played at each stage, by the stage's place: the first run, and then each run Play started there.
    std::vector<int> runsAtStage;
    MenuBot::Spent spent;
    /// Ads shown over the whole campaign, by placement: none is the figure without them.
    int adsWatched = 0;
    std::map<std::string, int> adPlacements;
    /// The runs the game held the bot in with nothing to press, which it left by relaunching the game.
    std::vector<std::string> stuck;
    std::string fault;
    /// The launches of the campaign's game so far, the first run's among them: each rolls dice of its own.
    int launches = 1;
};

/// What a campaign keeps for the stage table as it goes: the saved game on its first arrival at each stage, before
/// the winnings of the run that brought it there are spent; on a middle stage, the saved game before the run that
/// first cleared it, before what he held then was spent; and how far it need go for that.
struct Growth {
    std::function<void(int stage, const Arrival& arrival)> arrived;
    std::function<void(int stage, const Arrival& arrival)> cleared;
    /// Whether the table plays the middle stage's clearing hero, who costs the campaign a relaunch before each run
    /// there.
    std::function<bool(int stage)> keepsClearing;
    /// The campaign stops once it has arrived at this stage, and cleared it too if it is a middle stage; without, it
    /// plays on to its end.
    std::optional<int> lastWanted;
};

/// Counts the ads this launch of the game has shown.
void CountAds(GameDriver& game, CampaignRun& campaign) {
    for (const Json& placement : Json::parse(game.Send(R"({"do":"ads_shown"})"))) {
        ++campaign.adsWatched;
        ++campaign.adPlacements[placement.get<std::string>()];
    }
}

/// The seed of the campaign's next launch of the game. A player who opens the game again meets fresh dice: were each
/// launch to roll the campaign seed's again, a campaign that closes the game before every run, to keep the hero it
/// brings to a stage, would replay the same run each time, lost the same way while his figures stand still.
std::uint64_t ReseedNextLaunch(GameDriver& game, CampaignRun& campaign) {
    constexpr std::uint64_t launchesASeed = 1000;
    const std::uint64_t seed = campaign.seed * launchesASeed + static_cast<std::uint64_t>(++campaign.launches);
    game.Reseed(seed);
    return seed;
}

/// The ads a campaign watched, by placement, most first: what carries a player who watches them.
std::string Placements(const CampaignRun& campaign) {
    std::vector<std::pair<std::string, int>> counted(campaign.adPlacements.begin(), campaign.adPlacements.end());
    // Most first, and by name among equals (the map gave them in that order).
    std::ranges::sort(counted, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::string told;
    for (const auto& [placement, count] : counted) {
        told += fmt::format("{}{} {}", told.empty() ? "" : ", ", count, placement);
    }
    return told.empty() ? "no ad" : told;
}

/// Closes the game and opens it again, counting the ads the closed one showed.
void Relaunch(GameDriver& game, CampaignRun& campaign) {
    CountAds(game, campaign);
    ReseedNextLaunch(game, campaign);
    game.Relaunch();
    WaitForStartUp(game);
}

/// Closes the game, so that all it holds is saved, keeps a copy of its data folder in `folder`, and opens it again.
Arrival KeepSaved(GameDriver& game, CampaignRun& campaign, const std::filesystem::path& folder) {
    Arrival arrival{.folder = folder, .clock = game.ClockNow()};
    CountAds(game, campaign);
    game.Quit();
    std::filesystem::remove_all(arrival.folder);
    std::filesystem::copy(game.DataFolder(), arrival.folder, std::filesystem::copy_options::recursive);
    arrival.seed = ReseedNextLaunch(game, campaign);
    game.Launch();
    WaitForStartUp(game);
    return arrival;
}

std::string CampaignName(std::uint64_t seed, bool ads) {
    return fmt::format("campaign seed {} {}", seed, ads ? "with ads" : "without ads");
}

/// Where a hero first fell, as the revive's offer found him (it is made on a run's first fall, watched or not):
/// " on day 2 in battle_snow_1"; nothing when he did not fall.
std::string FellAt(const RunBot::Result& result) {
    if (result.reviveOfferedIn.empty()) return "";
    return fmt::format(" on day {} in {}", result.reviveOfferedOnDay, result.reviveOfferedIn);
}

/// A new player, from the first run on an empty data folder, who plays on through the stages, spending what each
/// run brings before the next, until he has won the last stage or given up. The menu's lessons are taken as done once
/// the first run is over: the bot spends as a player who has learned them. With a `growth`, the campaign keeps the
/// hero it brings to each stage.
CampaignRun PlayCampaign(std::uint64_t seed, bool ads, const std::vector<StageShown>& stages,
                         const Growth* growth = nullptr) {
    CampaignRun campaign{.seed = seed, .ads = ads, .runsAtStage = std::vector<int>(stages.size(), 0)};
    const std::string name = CampaignName(seed, ads);
    std::vector<std::string> failures;
    FailureSink::current = &failures;
    try {
        OwnGame own(seed, fmt::format("campaign-{}-{}", seed, ads ? "ads" : "noads"));
        GameDriver& game = own.game;
        const RunBot::Result first = PlayFirstRun(game, seed, true);
        if (!first.stoppedBy.empty()) throw std::runtime_error(first.stoppedBy);
        ++campaign.runs;
        ++campaign.runsAtStage[0];
        Tell(fmt::format("{}, run 1, the first run: {}", name,
                         first.ending == RunBot::Ending::Victory ? "won" : "lost"));
        game.Send(R"({"do":"finish_tutorials"})");
        Relaunch(game, campaign);
        game.WaitUntil([&] { return InMenu(game); }, "the menu");

        RunBot menuHand(game, {.seed = seed});
        MenuBot spender(game, menuHand, ads);
        int arrivedAt = 0;
        // The saved game before the run under way, kept while it may be the one that clears a middle stage.
        std::optional<Arrival> beforeRun;
        while (campaign.runs < campaignGiveUpRuns) {
            const int reached = StageReached(game);
            if (beforeRun) {
                if (reached > arrivedAt) {
                    growth->cleared(arrivedAt, *beforeRun);
                } else {
                    std::filesystem::remove_all(beforeRun->folder);
                }
                beforeRun.reset();
            }
            if (growth && reached > arrivedAt && reached < static_cast<int>(stages.size())) {
                arrivedAt = reached;
                growth->arrived(
                    reached, KeepSaved(game, campaign, TaskFolder(fmt::format("grown-{}-{}", campaign.seed, reached))));
            }
            if (growth && growth->lastWanted &&
                reached >= *growth->lastWanted + (IsMiddleStage(*growth->lastWanted) ? 1 : 0)) {
                break;
            }
            if (reached >= static_cast<int>(stages.size())) {
                campaign.cleared = true;
                break;
            }
            if (growth && IsMiddleStage(reached) && growth->keepsClearing(reached)) {
                beforeRun =
                    KeepSaved(game, campaign, TaskFolder(fmt::format("clearing-{}-{}", campaign.seed, reached)));
            }
            const Json purse = Profile(game).at("client");
            if (!spender.SpendAll()) throw std::runtime_error(menuHand.LastResult().stoppedBy);
            const Json hero = Json::parse(game.Send(R"({"do":"hero_stats"})"));
            const Json left = Profile(game).at("client");
            const Json talents = Json::parse(game.Send(R"({"do":"talents"})")).at("client");
            const int stage = StageToPlay(game, stages, reached);
            game.RestForEnergy(stages[stage].energyCost, energySlackSeconds);
            RunBot bot(game, CampaignPlan(seed * campaignGiveUpRuns + campaign.runs, ads, true));
            const RunBot::Result result = bot.PlayRun();
            if (!result.stoppedBy.empty()) {
                // Stuck, a player closes the game and opens it again: the fault is told, and the campaign goes on.
                campaign.stuck.push_back(
                    fmt::format("run {} at stage {}: {}", campaign.runs + 1, stage, result.stoppedBy));
                Relaunch(game, campaign);
                RunBot resumed(game, {.seed = seed,
                                      .revive = ads ? RunBot::Revive::Watch : RunBot::Revive::Skip,
                                      .longestRun = longestRunSeconds,
                                      .watchAds = ads});
                if (game.ActiveScene() != "Main Menu" && !resumed.FinishRun().stoppedBy.empty()) {
                    throw std::runtime_error(resumed.LastResult().stoppedBy);
                }
            }
            ++campaign.runs;
            ++campaign.runsAtStage[stage];
            // What he had to spend before the run, what he kept of it, where his talents stood and where he fell: a
            // hero held at a stage whose figures stand still earns less than what the next thing costs, most often
            // as he falls before a battle won.
            Tell(fmt::format(
                "{}, run {} at stage {}, the hero at {} attack, {} health and {} defence, talent tier {} "
                "level {}, from {} coins and {} gems {} and {} kept: {}{}",
                name, campaign.runs, stage, hero.at("attack").dump(), hero.at("health").dump(),
                hero.at("defense").dump(), talents.at("tier").get<int>() + 1, talents.at("level").get<int>(),
                purse.at("SC").get<int>(), purse.at("HC").get<int>(), left.at("SC").get<int>(),
                left.at("HC").get<int>(), result.ending == RunBot::Ending::Victory ? "won" : "lost", FellAt(result)));
        }
        if (beforeRun) std::filesystem::remove_all(beforeRun->folder);
        campaign.spent = spender.Total();
        CountAds(game, campaign);
    } catch (const std::exception& error) {
        campaign.fault = error.what();
    }
    FailureSink::current = nullptr;
    for (const std::string& failure : failures) campaign.fault += (campaign.fault.empty() ? "" : "\n") + failure;
    return campaign;
}

/// Tasks run on `jobs` threads, each task a game of its own; a task may add more as it goes, which start once a
/// thread is free.
class Tasks {
public:
    void Add(std::function<void()> task) {
        {
            const std::scoped_lock guard(lock);
            waiting.push_back(std::move(task));
        }
        changed.notify_one();
    }

    void Run(int jobs) {
        std::vector<std::jthread> workers;
        for (int job = 0; job < jobs; ++job) {
            workers.emplace_back([this] {
                for (std::function<void()> task; Next(task); Done()) task();
            });
        }
    }

private:
    /// Waits for a task while others still play that may add one; false once none is left and none will come.
    bool Next(std::function<void()>& task) {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return !waiting.empty() || playing == 0; });
        if (waiting.empty()) return false;
        task = std::move(waiting.front());
        waiting.pop_front();
        ++playing;
        return true;
    }

    void Done() {
        {
            const std::scoped_lock guard(lock);
            --playing;
        }
        changed.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    int playing = 0;
};

/// The figures that missed, told after the tables.
struct Verdict {
    std::vector<std::string> misses;
    /// Games that stopped, stuck or reported an error: faults of the game or of the bots, whatever the figures.
    std::vector<std::string> faults;
    void Miss(const std::string& why) { misses.push_back(why); }
    void Fault(const std::string& why) { faults.push_back(why); }
};

struct Tally {
    int runs = 0;
    int wins = 0;
    std::vector<double> wonMinutes;
    /// The seeds of the runs won and lost, for a miss to name those that replay it.
    std::vector<std::uint64_t> won;
    std::vector<std::uint64_t> lost;

    double Wins() const { return runs == 0 ? 0 : static_cast<double>(wins) / runs; }
    std::string Minutes() const {
        if (wonMinutes.empty()) return "-";
        const auto [least, most] = std::ranges::minmax(wonMinutes);
        const double mean =
            std::accumulate(wonMinutes.begin(), wonMinutes.end(), 0.0) / static_cast<double>(wonMinutes.size());
        return fmt::format("{:.1f} ({:.1f}-{:.1f})", mean, least, most);
    }
};

Tally TallyOf(const std::vector<StageRun>& runs, int stage, Hero hero, bool merge) {
    Tally tally;
    for (const StageRun& run : runs) {
        if (run.stage != stage || run.hero != hero || run.merge != merge || !run.fault.empty()) continue;
        ++tally.runs;
        if (run.ending == RunBot::Ending::Victory) {
            ++tally.wins;
            tally.wonMinutes.push_back(run.minutes);
            tally.won.push_back(run.seed);
        } else {
            tally.lost.push_back(run.seed);
        }
    }
    return tally;
}

/// The seeds of a miss, and the command that replays the first of them.
std::string Seeds(int stage, const std::vector<std::uint64_t>& seeds) {
    if (seeds.empty()) return " (no seed)";
    std::string listed;
    for (const std::uint64_t seed : seeds) listed += fmt::format("{}{}", listed.empty() ? "" : " ", seed);
    return fmt::format(" (seeds {}; replay: {})", listed, StageReplay(stage, seeds.front()));
}

void ReportStages(const std::vector<StageRun>& runs, const std::vector<StageShown>& stages,
                  const std::vector<int>& played, Verdict& verdict) {
    std::printf(
        "\nStages: wins of a fresh hero (no talent, gear or ad; on stage 0 a new player in the real first run), of "
        "one who arrived there as the campaign's player without ads, from the first run on, merging and not, and on "
        "the middle stages (%d to %d) of that player as he set out on the run that first cleared it, merging and not, "
        "whose wins are the merge figure; runs of each, and minutes of the won runs, mean (range)\n",
        firstMiddleStage, lastMiddleStage);
    std::printf("%-5s %-18s %5s %6s %-17s %7s %7s %-17s %8s %-17s %8s %6s %8s\n", "stage", "name", "runs", "fresh",
                "minutes", "grown", "arrived", "minutes", "no merge", "minutes", "clearing", "merge", "no merge");
    const int last = static_cast<int>(stages.size()) - 1;
    for (const int stage : played) {
        const Tally fresh = TallyOf(runs, stage, Hero::Fresh, true);
        const Tally arrived = TallyOf(runs, stage, Hero::Arrived, true);
        const Tally plain = TallyOf(runs, stage, Hero::Arrived, false);
        const Tally clearing = TallyOf(runs, stage, Hero::Clearing, true);
        const Tally clearingPlain = TallyOf(runs, stage, Hero::Clearing, false);
        std::printf("%-5d %-18s %5d %5.0f%% %-17s %7d %6.0f%% %-17s %7.0f%% %-17s", stage, stages[stage].name.c_str(),
                    fresh.runs, 100 * fresh.Wins(), fresh.Minutes().c_str(), arrived.runs, 100 * arrived.Wins(),
                    arrived.Minutes().c_str(), 100 * plain.Wins(), plain.Minutes().c_str());
        if (clearing.runs > 0) {
            std::printf(" %8d %5.0f%% %7.0f%%", clearing.runs, 100 * clearing.Wins(), 100 * clearingPlain.Wins());
        }
        std::printf("\n");
        if (stage == 0 && fresh.runs > 0 && fresh.Wins() < leastFirstRunWins) {
            verdict.Miss(fmt::format("the first run is won {:.0f}% of the time, under {:.0f}%: lost{}",
                                     100 * fresh.Wins(), 100 * leastFirstRunWins, Seeds(stage, fresh.lost)));
        }
        if (stage == last && fresh.runs > 0 && fresh.Wins() >= mostLastStageWins) {
            verdict.Miss(
                fmt::format("the last stage is won {:.0f}% of the time with no upgrades, not under {:.0f}%: won{}",
                            100 * fresh.Wins(), 100 * mostLastStageWins, Seeds(stage, fresh.won)));
        }
        // Merging tells on a stage that the hero may win: on arriving he is often too weak for it either way, so the
        // figure is the hero who first cleared it, as he set out on that run.
        if (IsMiddleStage(stage) && clearing.runs > 0 && clearingPlain.runs > 0 &&
            clearing.Wins() - clearingPlain.Wins() < leastMergeGain) {
            verdict.Miss(fmt::format(
                "on stage {} the clearing hero merging wins {:.0f}% against {:.0f}% without: not clearly more; lost "
                "merging{}, and won not merging{}",
                stage, 100 * clearing.Wins(), 100 * clearingPlain.Wins(), Seeds(stage, clearing.lost),
                Seeds(stage, clearingPlain.won)));
        }
        // The first stage is the new player's lesson, short on purpose: the length of a run is the others' figure.
        for (const StageRun& run : runs) {
            if (stage == 0 || run.stage != stage || run.ending != RunBot::Ending::Victory || !run.fault.empty()) {
                continue;
            }
            if (run.minutes < leastRunMinutes || run.minutes > mostRunMinutes) {
                verdict.Miss(fmt::format("{}: a won run took {:.1f} minutes, outside {}-{} (replay: {})", Describe(run),
                                         run.minutes, leastRunMinutes, mostRunMinutes,
                                         StageReplay(run.stage, run.seed)));
            }
        }
    }
}

/// The measured campaigns, and those played only to grow the table's heroes: these stop once they arrive at the
/// last stage played, so their runs are no campaign's length, but the hold at one stage is checked on them as well.
void ReportCampaigns(const std::vector<CampaignRun>& campaigns, const std::vector<CampaignRun>& growths,
                     Verdict& verdict) {
    if (campaigns.empty() && growths.empty()) return;
    std::printf(
        "\nCampaign: a new player from the first run on, who spends what he earns (stage chests, talents, shop "
        "chests, gear worn and levelled), energy waited out on the calendar\n");
    std::printf("%-6s %-8s %-8s %5s %-28s %8s %6s %7s %6s %5s %6s %4s\n", "seed", "ads", "cleared", "runs",
                "runs at each stage", "missions", "stage", "talents", "chests", "worn", "levels", "ads");
    std::vector<std::pair<const CampaignRun*, bool>> shown;
    for (const CampaignRun& campaign : campaigns) shown.emplace_back(&campaign, true);
    for (const CampaignRun& campaign : growths) shown.emplace_back(&campaign, false);
    for (const auto& [played, measured] : shown) {
        const CampaignRun& campaign = *played;
        if (!campaign.fault.empty()) continue;
        std::string each;
        for (const int runs : campaign.runsAtStage) each += fmt::format("{} ", runs);
        const MenuBot::Spent& spent = campaign.spent;
        std::printf("%-6llu %-8s %-8s %5d %-28s %8d %6d %7d %6d %5d %6d %4d\n",
                    static_cast<unsigned long long>(campaign.seed), campaign.ads ? "watched" : "none",
                    measured ? (campaign.cleared ? "yes" : "no") : "grown", campaign.runs, each.c_str(),
                    spent.missionsClaimed, spent.stageChests, spent.talentLevels, spent.chestsOpened, spent.piecesWorn,
                    spent.gearLevels, campaign.adsWatched);
        const std::string name =
            fmt::format("{} (replay: {})", CampaignName(campaign.seed, campaign.ads), CampaignReplay(campaign.seed));
        if (measured && (!campaign.cleared || campaign.runs < leastCampaignRuns || campaign.runs > mostCampaignRuns)) {
            verdict.Miss(fmt::format("{}: {} in {} runs, outside {}-{}", name,
                                     campaign.cleared ? "cleared" : "not cleared", campaign.runs, leastCampaignRuns,
                                     mostCampaignRuns));
        }
        const auto held = std::ranges::max_element(campaign.runsAtStage);
        if (*held > mostRunsAtOneStage) {
            verdict.Miss(fmt::format("{}: held {} runs at stage {}, over {}", name, *held,
                                     held - campaign.runsAtStage.begin(), mostRunsAtOneStage));
        }
        if (!campaign.ads && campaign.adsWatched > 0) {
            verdict.Miss(fmt::format("{}: {} ads shown to a player who watches none ({})", name, campaign.adsWatched,
                                     Placements(campaign)));
        }
    }
}

void ReportItems(Verdict& verdict) {
    const TypicalWave wave = ShippedWave();
    const std::vector<ItemDamage> damages = ItemDamages(wave);
    std::printf(
        "\nItems: damage a second per cell to a typical wave of %.1f enemies (%.2f a square unit), in hero attacks, "
        "over the median of the tier; the enemies a cast hurts, its blows in casts' worth of its damage, and the "
        "seconds of "
        "its cycle\n",
        wave.enemies, wave.density);
    std::printf("%-14s %4s %8s %6s %6s %10s %8s\n", "item", "tier", "targets", "blows", "cycle", "per cell", "/median");
    for (const ItemDamage& damage : damages) {
        const double ratio = damage.overMedian;
        std::printf("%-14s %4d %8.2f %6.2f %6.2f %10.3f %8.2f\n", damage.id.c_str(), damage.tier, damage.targets,
                    damage.blows, damage.seconds, damage.perCell, ratio);
        if (ratio > mostDamageOverMedian || ratio < leastDamageOverMedian) {
            verdict.Miss(fmt::format("{} at tier {} deals {:.2f} times its tier's median damage per cell", damage.id,
                                     damage.tier, ratio));
        }
    }
}

int Run(int argc, char** argv) {
    const Options options = Read(argc, argv);
    FailureSink::Listen();
    const std::vector<StageShown> stages = Stages();
    std::vector<int> played;
    if (options.stage) {
        if (*options.stage < 0 || *options.stage >= static_cast<int>(stages.size())) {
            throw std::invalid_argument(
                fmt::format("No stage {}: the stages are 0 to {}", *options.stage, stages.size() - 1));
        }
        played.push_back(*options.stage);
    } else {
        for (int stage = 0; stage < static_cast<int>(stages.size()); ++stage) played.push_back(stage);
    }
    const int campaignSeeds = options.campaigns.value_or(options.stage ? 0 : std::max(1, options.seeds / 10));

    std::mutex lock;
    std::vector<StageRun> runs;
    std::vector<CampaignRun> campaigns;
    // Campaigns played only to grow the arrived heroes: no figure of their own, but their faults are told.
    std::vector<CampaignRun> growths;
    Tasks tasks;
    const auto playStage = [&](const StageRun& planned, std::shared_ptr<const KeptArrival> arrival) {
        tasks.Add([&, planned, arrival] {
            StageRun run = PlayStage(stages, planned, arrival ? &arrival->arrival : nullptr);
            Tell(fmt::format("{}: {}, {:.1f} min{}", Describe(run),
                             run.ending == RunBot::Ending::Victory ? "won" : "lost", run.minutes,
                             run.fault.empty() ? "" : ", stopped"));
            const std::scoped_lock guard(lock);
            runs.push_back(std::move(run));
        });
    };
    // The campaigns first: each is many runs long, and the short tasks fill in around them. Each seed's campaign
    // without ads grows that seed's arrived heroes, and stops at the last stage played unless it is measured too.
    const int lastPlayed = played.back();
    const int grownSeeds = lastPlayed > 0 ? options.seeds : 0;
    for (int i = 0; i < std::max(campaignSeeds, grownSeeds); ++i) {
        const std::uint64_t seed = options.from + static_cast<std::uint64_t>(i);
        const bool measured = i < campaignSeeds;
        const bool grows = i < grownSeeds;
        if (measured) {
            tasks.Add([&, seed] {
                CampaignRun campaign = PlayCampaign(seed, true, stages);
                Tell(fmt::format("{}: {} in {} runs{}, having watched {}", CampaignName(seed, true),
                                 campaign.cleared ? "cleared" : "not cleared", campaign.runs,
                                 campaign.fault.empty() ? "" : ", stopped", Placements(campaign)));
                const std::scoped_lock guard(lock);
                campaigns.push_back(std::move(campaign));
            });
        }
        tasks.Add([&, seed, measured, grows] {
            const auto keep = [&, seed](Hero hero) {
                return [&, seed, hero](int stage, const Arrival& arrival) {
                    // An arrival at a stage the table leaves out goes at once, its folder with it.
                    const auto kept = std::make_shared<const KeptArrival>(arrival);
                    if (std::ranges::find(played, stage) == played.end()) return;
                    for (const bool merge : {true, false}) {
                        playStage({.stage = stage, .seed = seed, .hero = hero, .merge = merge}, kept);
                    }
                };
            };
            Growth growth{
                .arrived = keep(Hero::Arrived), .cleared = keep(Hero::Clearing), .keepsClearing = [&](int stage) {
                    return IsMiddleStage(stage) && std::ranges::find(played, stage) != played.end();
                }};
            if (!measured) growth.lastWanted = lastPlayed;
            CampaignRun campaign = PlayCampaign(seed, false, stages, grows ? &growth : nullptr);
            Tell(fmt::format("{}: {} in {} runs{}", CampaignName(seed, false),
                             campaign.cleared ? "cleared"
                             : measured       ? "not cleared"
                                              : "grown",
                             campaign.runs, campaign.fault.empty() ? "" : ", stopped"));
            const std::scoped_lock guard(lock);
            (measured ? campaigns : growths).push_back(std::move(campaign));
        });
    }
    for (const int stage : played) {
        for (int i = 0; i < options.seeds; ++i) {
            const std::uint64_t seed = options.from + static_cast<std::uint64_t>(i);
            playStage({.stage = stage, .seed = seed, .hero = Hero::Fresh}, nullptr);
            // The first stage's arrived hero is the new player himself, in the first run.
            if (stage > 0) continue;
            for (const bool merge : {true, false}) {
                playStage({.stage = stage, .seed = seed, .hero = Hero::Arrived, .merge = merge}, nullptr);
            }
        }
    }
    tasks.Run(options.jobs);

    Verdict verdict;
    for (const StageRun& run : runs) {
        if (run.fault.empty()) continue;
        verdict.Fault(fmt::format("{} did not play out (replay: {}):\n{}", Describe(run),
                                  StageReplay(run.stage, run.seed), run.fault));
    }
    for (const std::vector<CampaignRun>* told : {&campaigns, &growths}) {
        for (const CampaignRun& campaign : *told) {
            const std::string name = CampaignName(campaign.seed, campaign.ads);
            for (const std::string& stuck : campaign.stuck) {
                verdict.Fault(fmt::format("{} stuck in {} (replay: {})", name, stuck, CampaignReplay(campaign.seed)));
            }
            if (campaign.fault.empty()) continue;
            verdict.Fault(fmt::format("{} did not play out (replay: {}):\n{}", name, CampaignReplay(campaign.seed),
                                      campaign.fault));
        }
    }
    ReportStages(runs, stages, played, verdict);
    ReportCampaigns(campaigns, growths, verdict);
    ReportItems(verdict);
    std::printf("\n");
    for (const std::string& fault : verdict.faults) std::printf("FAULT: %s\n", fault.c_str());
    for (const std::string& miss : verdict.misses) std::printf("MISSED: %s\n", miss.c_str());
    if (!verdict.faults.empty()) {
        // A game that stopped measured nothing, so no figure can be said to hold.
        std::printf("%zu games did not play out; the figures leave them out.\n", verdict.faults.size());
        return exitFault;
    }
    std::printf("%s\n", verdict.misses.empty() ? "Every figure holds."
                                               : fmt::format("{} figures missed.", verdict.misses.size()).c_str());
    return verdict.misses.empty() ? 0 : exitMissed;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == rm::gameChildFlag) return rm::ServeGameDriver(argc, argv);
    try {
        return rm::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "balance: %s\n", error.what());
        return 2;
    }
}
