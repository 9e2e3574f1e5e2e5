/*
 * Checks the daily and weekly missions and the achievements from the start of a save through
 * progress, claims, period resets, saving and restarts. Progress enters as actions with a value,
 * is clamped per mission, raises completion events and lights a red dot while something can be
 * claimed. The fixture sets the server time, the dots and the event handlers before it initializes
 * the manager, because a login is counted during that step. The manager's state is static, so
 * tests that need a fresh start reset or restart it themselves. The last test feeds missions from
 * inventory changes through a tracker component.
 */
#include "profile/mission_manager.h"

#include "backend/local_backend_json.ipp"
#include "engine/scene/builder.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/saves/data_persistence.h"
#include "items/record_json.ipp"
#include "profile/item_mission_tracker.h"
#include "profile_test.h"

namespace rm {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Missions = MissionManager;
using Action = ServerResponseModel::MissionAction;

// Noon by default, well away from the midnight at which periods change.
DateTime At(year_month_day day, TimeSpan time = 12h) {
    return sys_days(day) + time;
}

/// The missions of the test configuration on a new save, with red dots that show whether they are lit.
class MissionTest : public ProfileTest {
protected:
    // Stands in for a red dot by writing its state into a flag of the fixture, which it refers to
    // and does not own.
    struct Bubble final : MissionManager::IAlertBubble {
        explicit Bubble(bool& lit) : lit(lit) {}
        void Alert() override { lit = true; }
        void StopAlerting() override { lit = false; }
        bool& lit;
    };

    MissionTest() {
        // Set before the start because the new periods are stamped with the server time.
        DateTimeTracker::ServerTime = At(2026y / December / 29);  // A Tuesday.
        Missions::RegisterPath = [this](const std::vector<std::string>& path) {
            // The third part of the path tells the two dots apart; a shorter path would throw from
            // at().
            return std::make_unique<Bubble>(path.at(2) == "MissionsDaily" ? dailyLit : weeklyLit);
        };
        Missions::OnDailyMissionCompleted.Add(this, [this](const Missions::Mission& mission, const auto& progress) {
            events.push_back(fmt::format("daily {} done at {}", mission.id, progress.currentValue));
        });
        Missions::OnWeeklyMissionCompleted.Add(this, [this](const Missions::Mission& mission, const auto&) {
            events.push_back("weekly " + mission.id + " done");
        });
        Start();
        // Runs after the handlers are in place, so the completion of the login mission is already
        // the first recorded event.
        Missions::Initialize();
    }
    ~MissionTest() override {
        Missions::RegisterPath = nullptr;
        Missions::OnDailyMissionCompleted.Remove(this);
        Missions::OnWeeklyMissionCompleted.Remove(this);
    }

    static int Daily(const std::string& id) { return Value(Missions::PlayerMissionsProgress()->daily, id); }
    static int Weekly(const std::string& id) { return Value(Missions::PlayerMissionsProgress()->weekly, id); }
    // Returns -1 when a mission has no progress entry, which keeps an untouched or reset mission
    // apart from one that stands at 0.
    static int Value(const ServerResponseModel::MissionProgressGroup& group, const std::string& id) {
        const auto* progress = group.missions.Find(id);
        return progress ? progress->currentValue : -1;
    }
    // The clock has to move first, as the check compares the running periods with the server time.
    void NextCheckAt(DateTime now) {
        DateTimeTracker::ServerTime = now;
        Missions::CheckPlayerProgressReset();
    }

    bool dailyLit = false;
    bool weeklyLit = false;
    std::vector<std::string> events;
};

TEST_F(MissionTest, ANewSaveStartsBothPeriodsAndCountsALoginWithoutLightingWhileLocked) {
    EXPECT_TRUE(Missions::IsInitialized());
    EXPECT_TRUE(Missions::IsLocked());
    // One login fills the daily mission but not the weekly one, so only the daily completion is
    // reported below.
    EXPECT_EQ(Daily("d_login"), 1);
    EXPECT_EQ(Weekly("w_login"), 1);
    EXPECT_EQ(Missions::PlayerMissionsProgress()->daily.day, DateTimeTracker::ServerTime);
    EXPECT_THAT(events, testing::ElementsAre("daily d_login done at 1"));
    EXPECT_FALSE(dailyLit);
    EXPECT_TRUE(Missions::PlayerMissionsProgress()->IsDirty());

    // Locked, other actions are dropped; unlocking lights what is already claimable.
    Missions::AddValue(Action::KILL_MOBS, 3);
    // The value -1 shows that the dropped action did not even create an entry.
    EXPECT_EQ(Daily("d_kill"), -1);
    Missions::Unlock();
    EXPECT_TRUE(dailyLit);
    EXPECT_FALSE(weeklyLit);
}

TEST_F(MissionTest, ProgressIsClampedBetweenZeroAndTheTarget) {
    Missions::Unlock();
    Missions::AddValue(Action::KILL_MOBS, 4);
    // 4 - 6 would be -2, so both the daily and the weekly mission stop at 0.
    Missions::AddValue(Action::KILL_MOBS, -6);
    EXPECT_EQ(Daily("d_kill"), 0);
    Missions::AddValue(Action::KILL_MOBS, 4);
    events.clear();
    // The daily mission goes 4, then 7 clamped to its target of 5, and stays there: the next +3
    // raises no second event and the -3 no longer counts. The weekly one is not finished and takes
    // every step: 4 + 3 + 3 - 3 = 7.
    Missions::AddValue(Action::KILL_MOBS, 3);
    Missions::AddValue(Action::KILL_MOBS, 3);
    Missions::AddValue(Action::KILL_MOBS, -3);
    EXPECT_EQ(Daily("d_kill"), 5);
    EXPECT_EQ(Weekly("w_kill"), 7);
    EXPECT_THAT(events, testing::ElementsAre("daily d_kill done at 5"));
}

TEST_F(MissionTest, ACompletionWithoutAlertsLightsNothing) {
    Missions::Unlock();
    // The login mission lights the dot on unlocking, so it is claimed first; otherwise a lit dot
    // would say nothing about the completion under test.
    Missions::ClaimDailyMission("d_login");
    ASSERT_FALSE(dailyLit);
    events.clear();
    // With these flags off, the completion event is still raised, but the dot stays dark.
    Missions::AddValue(Action::KILL_MOBS, 5, false, false, false);
    EXPECT_THAT(events, testing::ElementsAre("daily d_kill done at 5"));
    EXPECT_FALSE(dailyLit);
}

TEST_F(MissionTest, PeriodsStartOverAtMidnightMondayAndNewYear) {
    Missions::Unlock();
    struct Case {
        DateTime now;
        bool daily;
        bool weekly;
    };
    // Each row gives the time of a check and which periods it must start over, and the rows build
    // on each other. The second is a Wednesday, so only the day changes. The third enters a new
    // year within the same week, and both change. The fourth is the Sunday after it, and the last
    // is the following Monday at exactly midnight.
    const std::vector<Case> cases{
        {At(2026y / December / 29, 23h), false, false},
        {At(2026y / December / 30, 1h), true, false},
        // A Friday of the week that began on Monday 28 December.
        {At(2027y / January / 1, 12h), true, true},
        {At(2027y / January / 3, 23h), true, false},
        {At(2027y / January / 4, 0h), true, true},
    };
    for (const Case& test : cases) {
        // Gives both kill missions an entry before the check, so that a reset to -1 can be told
        // from no change.
        Missions::AddValue(Action::KILL_MOBS, 1);
        const int daily = Daily("d_kill");
        const int weekly = Weekly("w_kill");
        const int logins = Weekly("w_login");
        NextCheckAt(test.now);
        EXPECT_EQ(Daily("d_kill"), test.daily ? -1 : daily) << RecordJson::FormatDateTime(test.now);
        EXPECT_EQ(Weekly("w_kill"), test.weekly ? -1 : weekly) << RecordJson::FormatDateTime(test.now);
        // Starting a new day counts a login again. From 1, the weekly count runs 1, 2, 1, 2, 1
        // over the five rows: it grows with a new day and falls back to 1 with a new week.
        EXPECT_EQ(Weekly("w_login"), test.weekly  ? 1
                                     : test.daily ? logins + 1
                                                  : logins)
            << RecordJson::FormatDateTime(test.now);
    }
}

TEST_F(MissionTest, ClaimsAddPointsAndPutTheDotOut) {
    Missions::Unlock();
    // Claims fail without progress, below the target (2 of 5) and for an unknown id, and none of
    // them touches the dot that the finished login mission has lit.
    EXPECT_FALSE(Missions::ClaimDailyMission("d_kill"));
    Missions::AddValue(Action::KILL_MOBS, 2);
    EXPECT_FALSE(Missions::ClaimDailyMission("d_kill"));
    EXPECT_FALSE(Missions::ClaimDailyMission("nothing"));
    EXPECT_TRUE(dailyLit);
    EXPECT_TRUE(Missions::ClaimDailyMission("d_login"));
    EXPECT_EQ(Missions::PlayerMissionsProgress()->daily.totalPoints, 10);
    EXPECT_FALSE(dailyLit);

    // 20 points reach the first milestone.
    Missions::AddValue(Action::KILL_MOBS, 3);
    Missions::ClaimDailyMission("d_kill");
    EXPECT_TRUE(dailyLit);
    // Index -1 is no milestone, 2 cannot be claimed here, and the second 0 is a repeat, so just
    // one claim is recorded.
    for (int index : {-1, 2, 0, 0}) Missions::ClaimDailyMilestone(index);
    EXPECT_THAT(Missions::PlayerMissionsProgress()->daily.claimedMilestones, testing::ElementsAre(0));
    EXPECT_FALSE(dailyLit);
}

TEST_F(MissionTest, TheProgressFileIsKeptAndReadBack) {
    Missions::Unlock();
    Missions::AddValue(Action::KILL_MOBS, 2);
    SaveAll();
    EXPECT_FALSE(Missions::PlayerMissionsProgress()->IsDirty());
    Restart();
    Missions::Initialize();
    EXPECT_EQ(Daily("d_kill"), 2);
    EXPECT_EQ(Daily("d_login"), 1);
    // The lock is not restored from the file: after a restart the missions are locked until they
    // are unlocked again.
    EXPECT_TRUE(Missions::IsLocked());
}

TEST_F(MissionTest, AClaimedAchievementMovesToItsNextStepWithTheBackEnd) {
    EXPECT_FALSE(Missions::ClaimAchievement("a_kill"));
    LocalBackend::UpdateUserReadOnlyData(
        "achievements_progress", R"({"achievements":{"a_kill":{"achievementId":"a_kill","currentValue":12}}})", 0);
    // The record was written straight to the back end, so the restart makes the manager load it.
    SaveAll();
    Restart();
    Missions::Initialize();
    EXPECT_FALSE(Missions::ClaimAchievement("unknown"));
    // The stored value of 12 covers the first two steps, so two claims in a row succeed without
    // new progress.
    ASSERT_TRUE(Missions::ClaimAchievement("a_kill"));
    ASSERT_TRUE(Missions::ClaimAchievement("a_kill"));
    // Read from the back end and not from the manager, to show that the step was advanced there as
    // well.
    const auto stored =
        LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::PlayerAchievementProgress>(
            "achievements_progress");
    const auto& progress = stored->achievements.At("a_kill");
    // Steps count from 0, so two claims lead to step 2; the cached target and reward are those of
    // the step now under way.
    EXPECT_EQ(progress.currentStep, 2);
    EXPECT_EQ(progress.cachedTarget, 40);
    EXPECT_EQ(progress.cachedReward, 20);
}

TEST_F(MissionTest, ResettingDropsTheProgressAndLocksAgain) {
    ISaveable* released = nullptr;
    Missions::OnRemoveFromAutoSave.Add(this, [&](ISaveable& saveable) { released = &saveable; });
    Missions::Unlock();
    // Taken before the reset, since the manager returns null afterwards. Only the address is
    // compared later, so the object need not exist any more.
    ISaveable* progress = Missions::PlayerMissionsProgress();
    Missions::ResetState();
    // The handler writes to a local of this test and the event is static, so it must not stay
    // registered.
    Missions::OnRemoveFromAutoSave.Remove(this);
    EXPECT_EQ(released, progress);
    EXPECT_FALSE(Missions::IsInitialized());
    EXPECT_TRUE(Missions::IsLocked());
    // A login gets through while the missions are locked, but after a reset there is no progress
    // for it to count on, and none is created.
    Missions::AddValue(Action::LOGIN, 1, false, true);
    EXPECT_EQ(Missions::PlayerMissionsProgress(), nullptr);
}

TEST_F(MissionTest, AMissingConfigurationFailsTheStart) {
    // The fixture has already initialized the manager, so it is reset first to make the next call
    // a real start.
    Missions::ResetState();
    TitleInformation::missionConfig.reset();
    EXPECT_THROW(Missions::Initialize(), std::runtime_error);
    EXPECT_FALSE(Missions::IsInitialized());
}

// The points bar is full at 100, where the last chest stands; a mission on an action nothing counts never ends.
TEST_F(MissionTest, TitleDataThatBreaksTheMissionRulesFailsTheStart) {
    // Applies one change to a copy of the valid configuration, so each case breaks a single rule.
    const auto breaks = [](const std::function<void(ServerResponseModel::MissionConfig&)>& change) {
        ServerResponseModel::MissionConfig broken = *TitleInformation::missionConfig;
        change(broken);
        return broken;
    };
    // Kept because the loop overwrites the shared configuration.
    const ServerResponseModel::MissionConfig kept = *TitleInformation::missionConfig;
    // The first two cases move the last milestone away from 100, to 90 and to 120; the others add
    // a mission on an action that is not counted.
    const std::vector<ServerResponseModel::MissionConfig> cases = {
        breaks([](auto& config) { config.milestones.daily.back().pointsRequired = 90; }),
        breaks([](auto& config) { config.milestones.weekly.push_back({.pointsRequired = 120}); }),
        breaks([](auto& config) { config.dailyMissions.push_back({"d_ad", Action::WATCH_AD, 2, 10}); }),
        breaks([](auto& config) { config.weeklyMissions.push_back({"w_merge", Action::MERGE_EQUIPMENT, 2, 10}); }),
        breaks([](auto& config) { config.dailyMissions.push_back({"d_offline", Action::OFFLINE_EARNINGS, 1, 5}); }),
        breaks([](auto& config) { config.dailyMissions.push_back({"d_extra", Action::OFFLINE_EARNINGS_EXTRA, 1, 5}); }),
    };
    for (const auto& broken : cases) {
        Missions::ResetState();
        TitleInformation::missionConfig = broken;
        EXPECT_THROW(Missions::Initialize(), std::runtime_error);
        EXPECT_FALSE(Missions::IsInitialized());
    }
    Missions::ResetState();
    TitleInformation::missionConfig = kept;
    // The unchanged configuration still starts, so the failures above come from the changes alone.
    EXPECT_NO_THROW(Missions::Initialize());
}

// New equipment of tier three or four counts every piece of its stack, and so does a stack that grows.
TEST_F(MissionTest, TheTrackerCountsEachTierThreeAndFourPieceGained) {
    Missions::Unlock();
    const Ref<SceneObject> systems = SceneObject::Create("global systems");
    systems->Add<ItemMissionTracker>();
    Inventory& inventory = *PlayerInformation::inventory;
    inventory.ApplyItemInstances({Instance("gun_t4", "gun", 3), Instance("vest_t3_1", "vest", 2),
                                  Instance("vest_t3", "vest", 1), Instance("gloves_t1", "gloves", 4)});
    EXPECT_EQ(Daily("d_t4"), 3);
    EXPECT_EQ(Daily("d_t3"), 1);
    // The gun stack grows from 3 to 5 and adds its two new pieces: 3 + 2 = 5. The loss of one
    // piece afterwards takes nothing back.
    inventory.ApplyItemInstances({Instance("gun_t4", "gun", 5), Instance("vest_t3_1", "vest", 6)});
    inventory.FindItemByID("gun", "gun_t4")->AddQuantity(-1);
    EXPECT_EQ(Daily("d_t4"), 5);
    EXPECT_EQ(Daily("d_t3"), 1);

    Destroy(systems);
    // Lets the destruction of the object take effect before the inventory changes again.
    RunFrames();
    // The stack grows from 4 to 9, but with the tracker gone the mission keeps its 5.
    inventory.ApplyItemInstances({Instance("gun_t4", "gun", 9)});
    EXPECT_EQ(Daily("d_t4"), 5);
}

}  // namespace
}  // namespace rm
