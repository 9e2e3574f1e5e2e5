#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;
using namespace std::chrono;
using namespace std::chrono_literals;

constexpr const char* popUp = "missions pop-up";
constexpr const char* summary = "missions summary";
constexpr std::int64_t daySeconds = 24 * 60 * 60;
constexpr int journeyDays = 8;
constexpr int dailyChests = 4;
const std::vector<std::string> dailyMissions = {"daily_login", "daily_play",  "daily_kill",
                                                "daily_merge", "daily_chest", "daily_battle"};
/// The summary's stamps are in by then, and a tap closes it.
constexpr double stampSeconds = 3;

Json Missions(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"missions"})"));
}

Json Profile(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"profile"})"));
}

/// How far from the device's clock the game's must start to stand at noon UTC on the coming Friday: the eight days
/// then cross the weekend into a new week on Monday.
std::int64_t ShiftToNextFridayNoon() {
    const auto now = system_clock::now();
    const sys_days today = floor<days>(now);
    const sys_days friday = today + (Friday - weekday(today)) + days(7);
    return duration_cast<seconds>(friday + 12h - now).count();
}

/// Two taps at the centre of the named object, as quick as a finger makes them.
void DoubleTap(GameDriver& game, const std::string& name) {
    const std::string parent = name.substr(0, name.rfind('/'));
    const std::string child = name.substr(name.rfind('/') + 1);
    for (const Json& entry : Json::parse(game.Send(Json{{"do", "children"}, {"name", parent}}.dump()))) {
        if (entry.at("name") != child) continue;
        const Json& at = entry.at("at");
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        game.TapAt(at[0].get<float>(), at[1].get<float>());
        return;
    }
    ADD_FAILURE() << "nothing is named " << name;
}

void CloseSummary(GameDriver& game) {
    game.WaitUntil([&] { return game.IsShowing(summary); }, "the claim's summary");
    game.RunFor(stampSeconds);
    game.Tap(std::string(summary) + "/panel");
    game.WaitUntil([&] { return !game.Exists(summary) && !game.IsInputLocked(); }, "the summary to close");
}

void ClosePopUp(GameDriver& game) {
    game.Tap(std::string(popUp) + "/panel/close");
    game.WaitUntil([&] { return !game.Exists(popUp) && !game.IsInputLocked(); }, "the pop-up to close");
}

/// The menu, once the entry queue has shown what it holds before the login: the pop-up, open on the login's tab.
void WaitForTheLoginPopUp(GameDriver& game) {
    game.WaitUntil(
        [&] {
            if (game.Exists("unlock feature/tap_area") && game.IsTappable("unlock feature/tap_area")) {
                game.Tap("unlock feature/tap_area");
            }
            return game.Exists(popUp) && game.IsTappable("login_page/days/day_1") && !game.IsInputLocked();
        },
        "the missions pop-up on its login tab", 120);
}

/// The claim of the day the login week has reached, tapped twice.
void ClaimTheLogin(GameDriver& game) {
    const Json before = Missions(game).at("login").at("backend");
    const int day = before.at("days").get<int>() % 7 + 1;
    DoubleTap(game, "login_page/days/day_" + std::to_string(day));
    CloseSummary(game);
    const Json after = Missions(game).at("login");
    EXPECT_EQ(after.at("backend").at("days"), before.at("days").get<int>() + 1) << "one day claimed, once";
    EXPECT_EQ(after.at("client"), after.at("backend"));
}

/// The missions of the tab that are done and not yet claimed, each tapped twice; answers their ids.
std::vector<std::string> ClaimDoneMissions(GameDriver& game, const char* tab, const char* period,
                                           const std::vector<std::string>& done) {
    game.Tap(std::string("tabs/") + tab).RunFor(0.5);
    std::vector<std::string> claimed;
    for (const std::string& id : done) {
        const std::string claim = id + "/pays/claim";
        if (!game.IsTappable(claim)) continue;
        const int points = Missions(game).at(period).at("points").get<int>();
        DoubleTap(game, claim);
        game.RunFor(2);
        EXPECT_FALSE(game.IsShowing(claim)) << id << " claimed";
        EXPECT_GT(Missions(game).at(period).at("points").get<int>(), points);
        claimed.push_back(id);
    }
    return claimed;
}

/// The world tab's button, which opens the missions on the day's tab.
void OpenMissions(GameDriver& game) {
    game.Tap("tab_world_page/missions");
    game.WaitUntil([&] { return game.IsTappable("tabs/tab_daily") && !game.IsInputLocked(); }, "the missions");
}

/// The first of the day's chests that glows, tapped twice: it claims every chest the points reach, once.
void ClaimAReachedChest(GameDriver& game) {
    for (int chest = 1; chest <= dailyChests; ++chest) {
        const std::string name = "daily_page/points/bar/chest_" + std::to_string(chest);
        if (!game.IsShowing(name + "/glow")) continue;
        const int coins = Profile(game).at("backend").at("SC").get<int>();
        DoubleTap(game, name);
        CloseSummary(game);
        const Json kept = Missions(game).at("daily").at("milestones");
        EXPECT_THAT(kept, testing::Contains(chest - 1));
        EXPECT_GT(Profile(game).at("backend").at("SC").get<int>(), coins) << "the first chest pays coins";
        EXPECT_FALSE(game.IsShowing(name + "/glow")) << "claimed, once";
        return;
    }
    ADD_FAILURE() << "no chest of the day glows";
}

/// The stages with the moor at the first run's strength: it is tuned for a hero who has spent what the first run
/// paid, and this one spends nothing before the run that counts.
std::string MoorAtTheFirstRunsStrength() {
    Json stages = Json::parse(AlteredAssets::Shipped("data/stages.json"));
    Json& list = stages.at("stages");
    for (const char* base : {"stageEnemyBaseHealth", "stageEnemyBaseDamage"}) list[1][base] = list[0][base];
    return stages.dump();
}

/// A player who has won the first run and been through the tutorials plays on for eight days, from a Friday noon:
/// each day's login is claimed once, and the missions done with it, across each midnight and into a new week on
/// Monday; on the Saturday a run completes more, and their points open a chest. Every claim survives a relaunch, and
/// the profile stays what the back end keeps.
TEST(MissionsJourney, EightDaysOfLoginsAndMissionsAreClaimedOnceEachAndKept) {
    const AlteredAssets assets({{"data/stages.json", MoorAtTheFirstRunsStrength()}});
    GameDriver game({.assetsFolder = assets.root, .clockShiftSeconds = ShiftToNextFridayNoon()});
    // Taught before the run, so that the hand of the first tutorial does not hold the menu after it.
    LaunchTaught(game);
    RunBot bot(game);
    const RunBot::Result run = bot.PlayRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    ASSERT_EQ(run.ending, RunBot::Ending::Victory);
    game.Send(R"({"do":"finish_tutorials"})");

    int loginsThisWeek = 0;
    for (int day = 1; day <= journeyDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // The game has run through the night; on the third morning it is not even closed, and the login opens of
        // itself once the day has turned.
        if (day != 3) game.Relaunch();
        WaitForTheLoginPopUp(game);
        ASSERT_FALSE(Missions(game).at("locked").get<bool>());
        // Monday, the fourth day, starts a new week.
        loginsThisWeek = day == 4 ? 1 : loginsThisWeek + 1;
        EXPECT_EQ(Missions(game).at("weekly").at("progress").value("weekly_login", 0), loginsThisWeek);
        ClaimTheLogin(game);

        const std::vector<std::string> daily = ClaimDoneMissions(game, "tab_daily", "daily", dailyMissions);
        EXPECT_THAT(daily, testing::ElementsAre("daily_login"));
        if (day == 2) {
            // A run now that missions count: what it completes is claimed, and the points reach a chest.
            ClosePopUp(game);
            const RunBot::Result counted = bot.PlayRun();
            ASSERT_TRUE(counted.stoppedBy.empty()) << counted.stoppedBy;
            OpenMissions(game);
            EXPECT_THAT(ClaimDoneMissions(game, "tab_daily", "daily", dailyMissions), testing::Not(testing::IsEmpty()));
            ClaimAReachedChest(game);
        }
        const std::vector<std::string> weekly = ClaimDoneMissions(game, "tab_weekly", "weekly", {"weekly_login"});
        EXPECT_EQ(weekly.size(), loginsThisWeek == 5 ? 1u : 0u) << "the fifth login of the week";

        const Json kept = Missions(game);
        ClosePopUp(game);
        if (day == 1) {
            // The world tab's button opens the missions again, on the day's.
            OpenMissions(game);
            EXPECT_TRUE(game.IsShowing("daily_page/list/viewport/content/daily_login/collected"));
            ClosePopUp(game);
        }
        ExpectProfileKeptAcrossARelaunch(game);
        const Json reloaded = Missions(game);
        EXPECT_EQ(reloaded.at("login"), kept.at("login")) << "the login survives a relaunch";
        EXPECT_EQ(reloaded.at("daily"), kept.at("daily")) << "the day's missions survive a relaunch";
        EXPECT_EQ(reloaded.at("weekly"), kept.at("weekly")) << "the week's missions survive a relaunch";
        EXPECT_FALSE(game.Exists(popUp)) << "the login, claimed today, does not open the pop-up again";

        // Midnight comes once the menu's entry screens are over: one that came in the middle of them would find the
        // queue shut to the login.
        game.RunFor(1);
        game.MoveClock(daySeconds);
    }
}

}  // namespace
}  // namespace rm
