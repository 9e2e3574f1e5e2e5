// Takes the real game through every screen and every phase of a run, as players would, in each language the game
// offers and at both phone shapes, and saves a picture of each, for review and the docs:
//
//     screenshots [--out folder] [--readme folder] [--gtest_filter=*es_9x21*]
//
// into <folder>/<language>/<shape>/<picture>.png. With --readme it tours only in English at the README's small
// shape, and writes the README's pictures into that folder as well. Three players make the tour: a new one through the
// start-up, the first run and the menu's lessons; one who has been on the moor through the menu's tabs and pop-ups and
// a run won; and one on a moor too strong for him, who is offered a revive and falls. Each is a test of its own, which
// fails when the game never shows what it waits for, with a picture of where it stopped.

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* menu = "Main Menu";
constexpr const char* percent = "loading/percent";
/// Long enough for a pop-up's or a tab's entrance to settle.
constexpr double settleSeconds = 1;
/// Until the stage's banner has faded off the first day's screen.
constexpr double bannerFadeSeconds = 2.5;
/// Into a fight, so that its enemies are on the road when it is pictured.
constexpr int enemiesForAFight = 2;
constexpr double fightSeconds = 3;
/// Until a road's first wave has come down into the hero's reach.
constexpr double arrivalSeconds = 6;
/// Into a lesson's hand, which moves on once the player does as it shows.
constexpr double lessonSeconds = 0.5;
/// Until the end screen has counted in the loot and shown its buttons.
constexpr double endScreenSeconds = 3;
/// Into a boss's fight, with hits flying, before a strong hero has felled it.
constexpr double bossFightSeconds = 1.5;
constexpr int menuTabsLocked[] = {0, 1, 3};
/// Far beyond any hero's health and any weapon's reach: the strong moor's enemies fell the hero at once.
constexpr int deadlyDamage = 100000;
constexpr int endlessHealth = 1000000;
/// Until a chest's card has turned over and settled.
constexpr double cardTurnSeconds = 2;
/// Until the stage chest's summary has counted up what it pays.
constexpr double chestSummarySeconds = 3;
/// Less than a new player's most energy.
constexpr int belowFullEnergy = 20;
/// The stage a veteran has reached: the privilege cards are on offer from it. Winning it asks for a rating.
constexpr int veteranStage = 2;
constexpr int ratedStage = veteranStage;
constexpr const char* rateUs = "rate-us pop-up";

/// The eighth of the tree's nine tiers, ten levels into it: the tree's top shows above the current level.
constexpr int highTalentTier = 7;
constexpr int highTalentLevel = 220;
/// The menu's entry screens come before the login's.
constexpr double loginWaitSeconds = 120;
constexpr const char* claimSummary = "missions summary";
/// Until a claim's summary has stamped what it pays.
constexpr double stampSeconds = 3;
/// Until a claimed mission's points have flown into the bar.
constexpr double pointsFlightSeconds = 2;
/// The moor's stage with a wave on the road and a boss at its end.
constexpr int waveAndBossStage = 1;

fs::path outFolder = "screenshots";

struct Tour {
    std::string language;
    std::string shape;
    int height = 0;
    int width = 1080;
};

/// Where the README's pictures go, when the tour is asked to refresh them: then it tours only their shape.
fs::path readmeFolder;
/// The README's pictures, small enough to stand three abreast, taken in English.
const Tour readmeTour{.language = "en", .shape = "readme", .height = 800, .width = 450};
/// Each README picture by the tour's name for it.
constexpr std::pair<std::string_view, std::string_view> readmePictures[] = {
    {"menu_world", "menu"},     {"run_day", "day"},     {"run_merchant", "merchant"}, {"run_backpack", "backpack"},
    {"run_fight", "fight"},     {"run_night", "night"}, {"menu_shop", "shop"},        {"pop_up_chest_cards", "chest"},
    {"menu_equipment", "gear"},
};

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.language << " " << tour.shape;
}

/// One player's tour: a game of its own in the tour's language and shape, and the pictures it has taken.
class Tourist {
public:
    explicit Tourist(const Tour& tour, const fs::path& assets = {})
        : folder(outFolder / tour.language / tour.shape),
          forReadme(tour.shape == readmeTour.shape),
          data(fs::temp_directory_path() / fmt::format("ravelmoor-tour-{}-{}", ::getpid(), ++tourists)),
          game({.dataFolder = data, .windowWidth = tour.width, .windowHeight = tour.height, .assetsFolder = assets}) {
        fs::create_directories(folder);
        fs::create_directories(data);
        // The language a player chose before, as the settings keep it: the tour starts in it from the first frame.
        std::ofstream(data / "preferences.json") << Json{{"locale", tour.language}}.dump();
    }
    ~Tourist() {
        if (game.IsRunning()) game.Quit();
        // Where a tour stopped is kept beside its pictures, to be looked at.
        const fs::path stopped = data / "timed-out.png";
        if (fs::exists(stopped)) {
            const auto* test = testing::UnitTest::GetInstance()->current_test_info();
            std::string name = test ? test->name() : "here";
            std::ranges::replace(name, '/', '_');
            fs::copy_file(stopped, folder / fmt::format("stopped_{}.png", name), fs::copy_options::overwrite_existing);
        }
        fs::remove_all(data);
    }
    Tourist(const Tourist&) = delete;
    Tourist& operator=(const Tourist&) = delete;

    /// Pictures the screen as it is now, once a name.
    void Picture(const std::string& name) {
        if (!taken.insert(name).second) return;
        game.Screenshot(folder / (name + ".png"));
        if (!forReadme) return;
        for (const auto& [tourName, readmeName] : readmePictures) {
            if (tourName != name) continue;
            fs::create_directories(readmeFolder);
            fs::copy_file(folder / (name + ".png"), readmeFolder / (std::string(readmeName) + ".png"),
                          fs::copy_options::overwrite_existing);
        }
    }

    /// Lets the screen settle, then pictures it, once a name.
    void Settled(const std::string& name, double seconds = settleSeconds) {
        if (taken.contains(name)) return;
        game.RunFor(seconds);
        Picture(name);
    }

    Json Send(std::string_view command) { return Json::parse(game.Send(command)); }

    std::string Highlighted() {
        const Json target = Send(R"({"do":"highlighted"})");
        return target.is_null() ? std::string() : target.get<std::string>();
    }

    bool Pressable(const std::function<bool(const std::string&)>& matches) {
        for (const std::string& path : game.Pressables()) {
            if (matches(path)) return true;
        }
        return false;
    }

    /// Pictures each phase of the run the first time it shows: called before each of the bot's steps, it never stops
    /// the run.
    bool NotePhase() {
        const Json state = Send(R"({"do":"run_state"})");
        const std::string event = state.at("event").is_string() ? state.at("event").get<std::string>() : "";
        const bool fighting = state.at("battleHappening").get<bool>();
        const bool crowded = state.at("enemiesAlive").get<int>() >= enemiesForAFight;
        if (game.IsTappable("ui/start")) Picture("run_start");
        if (game.IsTappable("advance_frame/advance")) Settled("run_day", bannerFadeSeconds);
        // The end screen shows before either ribbon has dropped, and is whole once the loot is counted in.
        if (game.IsShowing("stage_over/victory")) Settled("run_victory", endScreenSeconds);
        if (game.IsShowing("stage_over/defeat")) Settled("run_defeat", endScreenSeconds);
        if (Pressable([](const std::string& path) { return path.find("revive") != std::string::npos; })) {
            Settled("run_revive");
        }
        if (game.IsTappable("offer_0/price") || game.IsTappable("offer_1/price")) Settled("run_merchant");
        if (game.IsTappable("scavenge_panel/confirm")) Picture("run_scavenge");
        // The first run's own lessons: the swipe to run from the horde, and the hand over the first battle's bag.
        if (game.IsShowing("swipe_lesson/hand_area")) Settled("first_run_swipe", lessonSeconds);
        if (game.IsShowing("bag_lesson/hand")) Settled("first_run_bag", lessonSeconds);
        if (game.IsShowing("speed-up pop-up")) Settled("run_speed_up");
        if (game.IsShowing("merge extra item pop-up")) Settled("run_merge_extra_item");
        if (Pressable([](const std::string& path) { return path.find("choices/") != std::string::npos; })) {
            if (event.find("sleep") != std::string::npos) Picture("run_night");
            if (event.find("expedition") != std::string::npos) Picture("run_expedition");
        }
        // The bag first shows as the battle's chest spills its items, then to pack them once nothing covers it.
        if (game.IsShowing("backpack")) Settled("run_chest");
        if (game.IsTappable("battle_panel/battle")) Settled("run_backpack");
        if (fighting && crowded && event.find("battle") != std::string::npos) Settled("run_fight", fightSeconds);
        // A road's wave and a boss come on by themselves once the day has stopped for them.
        const bool walking = game.IsTappable("advance_frame/advance");
        if (!walking && event.find("wave") != std::string::npos) Settled("run_wave", arrivalSeconds);
        // A strong hero fells the boss soon after its bar is up.
        if (!walking && event.find("boss") != std::string::npos && game.IsShowing("boss_bar")) {
            Settled("run_boss", bossFightSeconds);
        }
        return false;
    }

    /// The lesson under way and what its hand points at, or empty while no hand shows.
    std::string Lesson() {
        const std::string target = Highlighted();
        if (target.empty()) return {};
        const Json current = Send(R"({"do":"tutorials"})").at("current");
        return (current.is_string() ? current.get<std::string>() : std::string()) + " " + target;
    }

    /// Plays the run on to its end and home, picturing each phase on the way, and with `lessons` each step a lesson's
    /// hand points at, which it presses when it can be pressed; what must be dragged, the bot drags.
    void PlayRun(RunBot& bot, const std::string& lessons) {
        std::set<std::string> seen;
        const auto moment = [&] {
            NotePhase();
            return !lessons.empty() && !Lesson().empty() && !seen.contains(Lesson());
        };
        while (bot.PlayUntil(moment, "the end of the run")) {
            seen.insert(Lesson());
            Picture(fmt::format("{}_{:02}", lessons, seen.size()));
            const std::string target = Highlighted();
            if (game.IsTappable(target)) game.Tap(target);
            game.RunFor(settleSeconds / 2);
        }
        // Home again: after the first run a lesson may hold Play back until it is done.
        EXPECT_EQ(game.ActiveScene(), menu) << bot.LastResult().stoppedBy;
    }

    /// Follows the menu's hand until the tutorials are done, picturing each step it points at.
    void FollowTheHand(const std::string& lessons) {
        int lesson = 0;
        game.WaitUntil(
            [&] {
                if (Send(R"({"do":"tutorials"})").at("allDone").get<bool>()) return true;
                const std::string target = Highlighted();
                if (!target.empty() && game.IsTappable(target)) {
                    Picture(fmt::format("{}_{:02}", lessons, ++lesson));
                    game.Tap(target);
                } else {
                    for (const char* cover : {"unlock feature/tap_area", "tap_area"}) {
                        if (game.IsTappable(cover)) {
                            Settled(cover == std::string_view("tap_area") ? "menu_chest_opened" : "menu_unlocked");
                            game.Tap(cover);
                            break;
                        }
                    }
                }
                game.RunFor(settleSeconds / 2);
                return false;
            },
            "the menu's lessons to end", 600);
    }

    /// Claims, and pictures the summary of what the claim pays once its stamps are in; a tap on it closes it.
    void ClaimAndPicture(const std::string& claim, const std::string& name) {
        game.Tap(claim);
        game.WaitUntil([&] { return game.IsShowing(claimSummary); }, "the claim's summary");
        Settled(name, stampSeconds);
        game.Tap(std::string(claimSummary) + "/panel");
        game.WaitUntil([&] { return !game.Exists(claimSummary) && !game.IsInputLocked(); }, "the summary to close");
    }

    void WaitUntil(std::string_view name, std::string_view what) {
        game.WaitUntil([&] { return game.IsTappable(name) && !game.IsInputLocked(); }, what);
    }

    /// Back in the menu, as a relaunch leaves it: the tour's way to close whatever is open.
    void BackToTheMenu(RunBot& bot) {
        game.Relaunch();
        ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
        game.RunFor(settleSeconds);
    }

    static inline int tourists = 0;

    const fs::path folder;
    const bool forReadme;
    const fs::path data;
    std::set<std::string> taken;
    GameDriver game;
};

class TourTest : public testing::TestWithParam<Tour> {};

/// A new player: the start-up, the first run with its lessons, then the menu's.
TEST_P(TourTest, ANewPlayersStartFirstRunAndLessons) {
    Tourist tourist(GetParam());
    GameDriver& game = tourist.game;
    game.Launch();
    game.WaitUntil([&] { return game.IsShowing("title"); }, "the title");
    tourist.Picture("start_splash");
    game.WaitUntil([&] { return game.IsShowing(percent) && game.Text(percent) != "0%"; }, "the loading bar");
    tourist.Picture("start_loading");
    game.WaitUntil([&] { return game.ActiveScene() != "Splash" && game.ActiveScene() != "Loading"; }, "a scene");
    RunBot bot(game);
    if (game.ActiveScene() != menu) tourist.PlayRun(bot, "first_run_lesson");
    game.WaitUntil([&] { return game.ActiveScene() == menu; }, "the menu");
    game.RunFor(settleSeconds);
    tourist.Picture("menu_first_look");
    tourist.FollowTheHand("menu_lesson");
}

/// A player who has been on the moor: the menu's tabs and pop-ups.
TEST_P(TourTest, TheMenusTabsAndPopUps) {
    Tourist tourist(GetParam());
    GameDriver& game = tourist.game;
    RunBot bot(game);
    LaunchTaught(game);
    game.Send(R"({"do":"grant","items":{"gun_moonbeam_t4":1,"chest_key_t1":2,"blueprint_gun":5}})");
    game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", veteranStage));
    tourist.BackToTheMenu(bot);
    for (int tab : menuTabsLocked) game.Send(fmt::format(R"({{"do":"unlock_tab","index":{}}})", tab));
    for (const std::string tab : {"world", "shop", "equipment", "talents"}) {
        game.Tap("tab_" + tab);
        tourist.Settled("menu_" + tab);
    }

    // What the stages so far have earned, on the world tab.
    game.Tap("tab_world");
    tourist.WaitUntil("stage_chests/chest_1", "the stage chests");
    game.Tap("stage_chests/chest_1");
    game.WaitUntil([&] { return game.IsShowing("stage chest summary"); }, "the stage chest's summary");
    tourist.Settled("pop_up_stage_chest", chestSummarySeconds);
    tourist.BackToTheMenu(bot);

    game.Tap("tab_shop");
    tourist.WaitUntil("chest_t1/info", "the wooden chest's contents");
    game.Tap("chest_t1/info");
    tourist.Settled("pop_up_chest_contents");
    tourist.BackToTheMenu(bot);

    game.Tap("tab_equipment");
    tourist.WaitUntil("pieces/gun_moonbeam_t4", "the gun in the pack");
    game.Tap("pieces/gun_moonbeam_t4");
    tourist.WaitUntil("equip", "the gun's pop-up");
    tourist.Settled("pop_up_gear_piece");
    game.Tap("equip");
    tourist.WaitUntil("slot_gun/worn", "the gun worn");
    game.RunFor(settleSeconds);
    game.Tap("slot_gun/worn");
    tourist.WaitUntil("unequip", "the worn gun's pop-up");
    tourist.Settled("pop_up_gear_worn");
    tourist.BackToTheMenu(bot);

    game.Tap("tab_shop");
    // The keys' button stands beside the free opening while there is one, and alone once it is taken.
    game.WaitUntil([&] { return game.IsTappable("chest_t1/buy") || game.IsTappable("chest_t1/buy_solo"); },
                   "the wooden chest's keys");
    game.Tap(game.IsTappable("chest_t1/buy") ? "chest_t1/buy" : "chest_t1/buy_solo");
    tourist.Settled("pop_up_chest_opening");
    bool opened = false;
    game.WaitUntil(
        [&] {
            if (!game.IsTappable("tap_area")) return true;
            if (opened) tourist.Picture("pop_up_chest_cards");
            game.Tap("tap_area").RunFor(cardTurnSeconds);
            opened = true;
            return false;
        },
        "the chest's cards to be seen");
    tourist.BackToTheMenu(bot);

    game.Tap("settings");
    tourist.WaitUntil("language/control", "the settings");
    tourist.Settled("pop_up_settings");
    game.Tap("language/control");
    tourist.Settled("pop_up_language");
    tourist.BackToTheMenu(bot);

    // Below the most, so that the refills open rather than a toast.
    const int energy = tourist.Send(R"({"do":"profile"})").at("energy").get<int>();
    if (energy > belowFullEnergy) {
        game.Send(fmt::format(R"({{"do":"spend_energy","amount":{}}})", energy - belowFullEnergy));
    }
    tourist.WaitUntil("strip/energy", "the energy counter");
    game.Tap("strip/energy");
    tourist.Settled("pop_up_energy");
    tourist.BackToTheMenu(bot);

    tourist.WaitUntil("privilege_cards", "the privilege cards' button");
    game.Tap("privilege_cards");
    tourist.Settled("pop_up_privilege_cards");
    tourist.BackToTheMenu(bot);

    tourist.WaitUntil("tab_world_page/missions", "the missions' button");
    game.Tap("tab_world_page/missions");
    tourist.WaitUntil("tabs/tab_daily", "the missions");
    for (const std::string tab : {"login", "daily", "weekly", "achievements"}) {
        game.Tap("tabs/tab_" + tab);
        tourist.Settled("pop_up_missions_" + tab);
    }
    tourist.BackToTheMenu(bot);

    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    ASSERT_TRUE(bot.PlayUntil([&] { return game.IsTappable("advance_frame/advance"); }, "the day's screen"))
        << bot.LastResult().stoppedBy;
    game.Tap("gameplay/pause");
    tourist.Settled("run_pause");
}

/// A player back on the moor the next day: the week's login and the day's mission claimed, each with what it pays;
/// then the menu with no energy and no gems to buy more.
TEST_P(TourTest, TheMenusClaimsAndRefusals) {
    Tourist tourist(GetParam());
    GameDriver& game = tourist.game;
    RunBot bot(game);
    LaunchTaught(game);
    game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", veteranStage));
    game.Relaunch();
    // The login opens the missions by itself, once the features the stages earned are announced.
    game.WaitUntil(
        [&] {
            if (game.IsTappable("unlock feature/tap_area")) game.Tap("unlock feature/tap_area");
            return game.IsTappable("login_page/days/day_1") && !game.IsInputLocked();
        },
        "the missions on the login's tab", loginWaitSeconds);
    tourist.Settled("pop_up_login_week");
    tourist.ClaimAndPicture("login_page/days/day_1", "pop_up_claim_login");
    game.Tap("tabs/tab_daily");
    // A mission pays points, which fly up to the day's bar.
    tourist.WaitUntil("daily_page/list/viewport/content/daily_login/pays/claim", "the day's login mission");
    tourist.Settled("pop_up_missions_daily_done");
    game.Tap("daily_page/list/viewport/content/daily_login/pays/claim");
    tourist.Picture("pop_up_claim_mission");
    game.RunFor(pointsFlightSeconds);
    tourist.Picture("pop_up_claimed_mission");
    tourist.BackToTheMenu(bot);

    // Nothing left to play with and nothing to buy more with: Play offers the refills, which cannot be paid.
    const Json profile = tourist.Send(R"({"do":"profile"})");
    game.Send(fmt::format(R"({{"do":"spend_energy","amount":{}}})", profile.at("energy").get<int>()));
    game.Send(fmt::format(R"({{"do":"grant_currency","code":"HC","amount":{}}})",
                          -profile.at("backend").at("HC").get<int>()));
    tourist.BackToTheMenu(bot);
    tourist.Settled("menu_world_no_energy");
    game.Tap("play");
    game.WaitUntil([&] { return game.Exists("energy replenish pop-up") && !game.IsInputLocked(); },
                   "the refills that Play offers");
    tourist.Settled("pop_up_no_energy");
}

/// A veteran high up the talent tree: its last tiers, with the titles and talents only a long campaign reaches.
TEST_P(TourTest, TheTalentTreesTopTiers) {
    Tourist tourist(GetParam());
    GameDriver& game = tourist.game;
    RunBot bot(game);
    LaunchTaught(game);
    game.Send(fmt::format(R"({{"do":"talent_progress","level":{},"tier":{},"statLevels":{}}})", highTalentLevel,
                          highTalentTier, R"({"attack":4,"health":3,"defense":3})"));
    tourist.BackToTheMenu(bot);
    for (int tab : menuTabsLocked) game.Send(fmt::format(R"({{"do":"unlock_tab","index":{}}})", tab));
    game.Tap("tab_talents");
    tourist.Settled("menu_talents_top");
}

/// The shipped stages with enemies that barely scratch the hero, so that a well armed one lives to see every phase
/// of a long run, whatever the stages are tuned for; `frail`, they also fall at a touch, bosses and all, for a run
/// that must be won.
std::string GentleStages(bool frail = false) {
    Json stages = Json::parse(AlteredAssets::Shipped("data/stages.json"));
    for (Json& stage : stages.at("stages")) {
        stage["stageEnemyBaseDamage"] = 1;
        if (frail) stage["stageEnemyBaseHealth"] = 1;
    }
    return stages.dump();
}

/// A veteran well armed on the stage that earns the request for a rating: he wins it, and the menu asks.
TEST_P(TourTest, AWonStageAsksForARating) {
    const AlteredAssets gentle(GentleStages(true), "data/stages.json");
    Tourist tourist(GetParam(), gentle.root);
    GameDriver& game = tourist.game;
    LaunchTaught(game);
    game.Send(R"({"do":"grant","items":{"gun_moonbeam_t4":1}})");
    game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", ratedStage));
    RunBot bot(game, {.speedUp = true, .buy = true});
    tourist.BackToTheMenu(bot);
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    ASSERT_TRUE(bot.PlayUntil([&] { return game.ActiveScene() == menu; }, "the menu after the run"))
        << bot.LastResult().stoppedBy;
    ASSERT_EQ(bot.LastResult().ending, RunBot::Ending::Victory) << "only a won stage asks";
    // The request waits its turn behind what the menu announces first: features earned, the day's login.
    game.WaitUntil(
        [&] {
            if (game.Exists(rateUs)) return !game.IsInputLocked();
            for (const char* first : {"unlock feature/tap_area", "missions pop-up/panel/close"}) {
                if (game.IsTappable(first)) game.Tap(first);
            }
            return false;
        },
        "the request for a rating", loginWaitSeconds);
    tourist.Settled("pop_up_rate_us");
}

/// A player well armed on the first stage: every phase of a run he wins.
TEST_P(TourTest, ARunWon) {
    Tourist tourist(GetParam());
    GameDriver& game = tourist.game;
    LaunchTaught(game);
    game.Send(R"({"do":"grant","items":{"gun_moonbeam_t4":1}})");
    RunBot bot(game, {.buy = true});
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    tourist.PlayRun(bot, "");
    EXPECT_EQ(bot.LastResult().ending, RunBot::Ending::Victory);
}

/// The shipped stages with enemies that no weapon stops and that fell the hero at their first blow.
std::string DeadlyStages() {
    Json stages = Json::parse(AlteredAssets::Shipped("data/stages.json"));
    for (Json& stage : stages.at("stages")) {
        stage["stageEnemyBaseDamage"] = deadlyDamage;
        stage["stageEnemyBaseHealth"] = endlessHealth;
    }
    return stages.dump();
}

/// A player on a moor too strong for him: the revive offer, then the defeat.
TEST_P(TourTest, ARunLost) {
    const AlteredAssets deadly(DeadlyStages(), "data/stages.json");
    Tourist tourist(GetParam(), deadly.root);
    GameDriver& game = tourist.game;
    LaunchTaught(game);
    RunBot bot(game, {.revive = RunBot::Revive::Skip});
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    tourist.PlayRun(bot, "");
    EXPECT_EQ(bot.LastResult().ending, RunBot::Ending::Defeat);
}

/// A player well armed on the moor's stage of a wave and a boss: the wave, the boss and the speed-up's offer.
TEST_P(TourTest, ARunWithAWaveAndABoss) {
    const AlteredAssets gentle(GentleStages(), "data/stages.json");
    Tourist tourist(GetParam(), gentle.root);
    GameDriver& game = tourist.game;
    LaunchTaught(game);
    game.Send(R"({"do":"grant","items":{"gun_moonbeam_t4":1}})");
    game.Send(fmt::format(R"({{"do":"stage_progress","stage":{}}})", waveAndBossStage));
    RunBot bot(game, {.speedUp = true, .buy = true});
    tourist.BackToTheMenu(bot);
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    tourist.PlayRun(bot, "");
}

/// A player who owns the no-ads card on a moor too strong for him: the revive offer that needs no ad.
TEST_P(TourTest, ARunLostWithTheNoAdsCard) {
    const AlteredAssets deadly(DeadlyStages(), "data/stages.json");
    Tourist tourist(GetParam(), deadly.root);
    GameDriver& game = tourist.game;
    LaunchTaught(game);
    game.Send(R"({"do":"grant","items":{"noads_card":1}})");
    RunBot bot(game, {.revive = RunBot::Revive::Skip});
    tourist.BackToTheMenu(bot);
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    const auto offered = [&] {
        return tourist.Pressable([](const std::string& path) { return path.find("revive") != std::string::npos; });
    };
    ASSERT_TRUE(bot.PlayUntil(offered, "the revive offer")) << bot.LastResult().stoppedBy;
    tourist.Settled("run_revive_no_ads");
    bot.FinishRun();
}

/// Each language the settings offer, at each phone shape.
std::vector<Tour> Tours() {
    if (!readmeFolder.empty()) return {readmeTour};
    const Json locales = Json::parse(AlteredAssets::Shipped("strings/locales.json"));
    std::vector<Tour> tours;
    for (const Json& locale : locales.at("locales")) {
        for (const auto& [shape, height] : {std::pair{"9x16", 1920}, std::pair{"9x21", 2520}}) {
            tours.push_back({.language = locale.at("code").get<std::string>(), .shape = shape, .height = height});
        }
    }
    return tours;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndShape, TourTest, testing::ValuesIn(Tours()),
                         [](const testing::TestParamInfo<Tour>& info) {
                             std::string name = info.param.language + "_" + info.param.shape;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == rm::gameChildFlag) return rm::ServeGameDriver(argc, argv);
    // Read before the tests are made: the README's tour is the only one when it is asked for.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--out") rm::outFolder = argv[i + 1];
        if (std::string_view(argv[i]) == "--readme") rm::readmeFolder = argv[i + 1];
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
