/*
 * Plays whole runs through the end-of-run component and checks what it leaves behind: analytics
 * events, the back end's coin balance, the static StageRunResult and the finished channel. A test
 * opens the component, sets the counters, sets the verdict with SetIsVictory and then calls
 * CalculateEndRun. Counters and drops have to be filled after opening, because opening a run
 * empties them. The fixture installs process-wide hooks on the way in and replaces them on the way
 * out, since some of them refer to the fixture itself.
 */
#include "run/end/stage_end_run_main.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/lifecycle.h"
#include "foundation/channels/game_event.h"
#include "merge/merge_system_runtime.h"
#include "profile/feature_unlock_data.h"
#include "run/drop_container_so.h"
#include "run/events/battle_system.h"
#include "run/run_exits.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"
#include "run/stage_run_result.h"
#include "support/player_test.h"

namespace rm {
namespace {

using Parameters = std::vector<AnalyticsParameter>;

/// A player on a back end of the test's own, and a gameplay scene's end-of-run component with its counters.
class StageEndRunTest : public PlayerTest {
protected:
    StageEndRunTest() : analytics(Device::Install<ScriptedAnalytics>()) {
        StageRunResult::Clear();
        // Reads tutorialDone at the time of the call, so a test can flip the flag while a run is
        // already open.
        FeatureUnlockTutorialData::IsTutorialComplete = [this](const std::string&) { return tutorialDone; };
        RunExits::EnableAutoSave = [this] { ++autoSaveSwitchedOn; };
        // The component raises the finished channel, the channel calls this listener, and the
        // listener's response counts it.
        finished.RegisterListener(onFinished);
        onFinished.response.Add(this, [this] { ++finishedRaised; });
        stageVariable.SetValue(&stage);
    }
    ~StageEndRunTest() override {
        // The objects go first, and frames run, while the hooks and the result are still in place.
        // Some tests destroy their own component, so this list can hold objects that are already
        // gone.
        for (const Ref<SceneObject>& object : opened) Destroy(object);
        RunFrames();
        // The old hook captured this fixture, so it must not stay behind. An empty function keeps
        // later calls harmless without a null check.
        RunExits::EnableAutoSave = [] {};
        FeatureUnlockTutorialData::IsTutorialComplete = nullptr;
        StageRunResult::Clear();
        Device::Restore<Analytics>();
    }

    // Builds an inactive object, wires the component to the fixture's variables and then switches
    // it on. The frames at the end complete the opening, so on return the counters are zero and
    // the start has been logged. Kind lets a test open the tutorial variant with the same wiring.
    template <class Kind = StageEndRunMain>
    Kind& Open() {
        SceneObject& object = SceneObject::Create("end of run");
        // Wired before it wakes, as a template would.
        object.SetActive(false);
        Kind& endRun = object.Add<Kind>();
        endRun.OnFinishedCalculatingEndRun = &finished;
        endRun.coinsCollectedVariable = &coins;
        endRun.killCount = &kills;
        endRun.hardCurrencySpent = &gemsSpent;
        endRun.dropContainer = &drops;
        endRun.currentStageSO = &stageVariable;
        // Reads the day live, unlike the day stage below, which is fixed at Evening.
        endRun.currentDay = [this] { return day; };
        endRun.currentDayStage = [] { return DayNightCycleSystem::DayStage::Evening; };
        object.SetActive(true);
        opened.emplace_back(object);
        RunFrames();
        return endRun;
    }
    static int Coins() { return BackendBalance("SC"); }
    // Gives the first logged event of that name, or null if there is none. The pointer leads into
    // analytics.events, so clearing that list makes it invalid.
    const ScriptedAnalytics::LoggedEvent* Event(const std::string& name) const {
        for (const auto& event : analytics.events) {
            if (event.name == name) return &event;
        }
        return nullptr;
    }
    // Gives null when the event lacks the parameter; otherwise the pointer is good only as long as
    // the event is.
    static const AnalyticsValue* Parameter(const ScriptedAnalytics::LoggedEvent& event, const std::string& name) {
        for (const auto& parameter : event.parameters) {
            if (parameter.name == name) return &parameter.value;
        }
        return nullptr;
    }

    ScriptedAnalytics& analytics;
    std::vector<Ref<SceneObject>> opened;
    // The three counters start at 7 rather than 0, so that a run that fails to zero them is
    // noticed.
    CustomVariables::IntVariable coins{"coins", 7};
    CustomVariables::IntVariable kills{"kills", 7};
    CustomVariables::IntVariable gemsSpent{"gems spent", 7};
    DropContainerSO drops{"drops"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable stageVariable{"current stage"};
    GameEvent finished{"finished"};
    EventListener onFinished;
    int finishedRaised = 0;
    int autoSaveSwitchedOn = 0;
    int day = 3;
    bool tutorialDone = true;
};

TEST_F(StageEndRunTest, OpeningARunZeroesItsCountersAndReportsItsStart) {
    // A leftover grant from before the run, which opening must throw away.
    drops.grantResult = RewardSystem::GrantResult{};
    tutorialDone = false;
    Open();
    EXPECT_EQ(coins.Value() + kills.Value() + gemsSpent.Value(), 0);
    EXPECT_FALSE(drops.grantResult);
    EXPECT_FALSE(RunSessionManager::CanShowAds) << "No ads before the talent tutorial";
    ASSERT_NE(Event("stage_start"), nullptr);
    EXPECT_EQ(*Parameter(*Event("stage_start"), "run_id"), AnalyticsValue(RunSessionManager::CurrentRunId));
    EXPECT_EQ(RunSessionManager::CurrentRunId.size(), 36u);
}

TEST_F(StageEndRunTest, CombinesDropsVictoryRewardAndCoinsIntoOneGrant) {
    struct Case {
        bool victory;
        int coinsCollected;
        int victoryCoins;
        std::optional<int> expected;
    };
    // The victory reward counts only when the run is won. A loss with 250 coins gives 250 despite
    // the reward of 100, a loss with none gives no entry at all, a win with 30 gives 30 + 100 =
    // 130, and a win without a reward gives the bare 30.
    for (const Case& c : {Case{false, 250, 100, 250}, Case{false, 0, 100, std::nullopt}, Case{true, 30, 100, 130},
                          Case{true, 30, 0, 30}}) {
        stage.victoryReward = {};
        if (c.victoryCoins > 0) {
            stage.victoryReward.guaranteed.virtualCurrencies = {{"SC", {c.victoryCoins, c.victoryCoins, 1}}};
        }
        StageEndRunMain& endRun = Open();
        coins.SetValue(c.coinsCollected);
        // Taken anew for each case, since the balance keeps what the earlier cases paid in.
        const int before = Coins();
        endRun.SetIsVictory(c.victory);
        endRun.CalculateEndRun();
        // Refers to the component's own grant, so it is checked before the component is destroyed
        // below.
        const auto& currencies = endRun.CombinedGrantResult().virtualCurrencies;
        if (c.expected) {
            EXPECT_EQ(currencies.At("SC"), *c.expected) << c.coinsCollected << " coins, won " << c.victory;
        } else {
            EXPECT_TRUE(currencies.empty()) << "A lost run without coins gives nothing";
        }
        EXPECT_EQ(Coins(), before + c.expected.value_or(0)) << "The back end pays the grant";
        Destroy(endRun.Object());
        RunFrames();
    }
}

TEST_F(StageEndRunTest, ALossReportsTheDayItFellOnAndRecordsTheDaysCompleted) {
    // Static, so it outlives the test and is set back to 0 at the end.
    BattleSystem::TotalFreeRerollsUsed = 2;
    RunSessionManager::Context = "Player Died";
    StageEndRunMain& endRun = Open();
    kills.SetValue(42);
    endRun.SetIsVictory(false);
    endRun.CalculateEndRun();

    const auto* fail = Event("stage_fail");
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(*Parameter(*fail, "stage_day"), AnalyticsValue(std::int64_t{3}));
    EXPECT_EQ(*Parameter(*fail, "player_rerolls_free"), AnalyticsValue(std::int64_t{2}));
    EXPECT_EQ(*Parameter(*fail, "player_last_action"), AnalyticsValue(std::string("Player Died")));
    EXPECT_EQ(Event("stage_complete"), nullptr);
    ASSERT_TRUE(StageRunResult::HasResult());
    // The player fell on day 3, so only 3 - 1 = 2 days were completed. The analytics event keeps
    // the 3, while the stored result and the day record hold the 2.
    EXPECT_EQ(StageRunResult::Data->day, 2);
    EXPECT_EQ(StageRunResult::Data->killCount, 42);
    EXPECT_EQ(StageRunResult::RunSyncResponse->stageProgress.dayRecord, 2);
    EXPECT_EQ(endRun.GetSyncRunStatus(), SyncRunStatus::SUCCESS);
    EXPECT_EQ(finishedRaised, 1);
    BattleSystem::TotalFreeRerollsUsed = 0;
}

TEST_F(StageEndRunTest, TheFirstEndingIsTheOnlyOneThatPays) {
    StageEndRunMain& endRun = Open();
    coins.SetValue(50);
    const int before = Coins();
    endRun.SetIsVictory(false);
    endRun.CalculateEndRun();
    // The second ending contradicts the first on purpose: if it were taken, the verdict would
    // flip, and a second payment would push the balance past 50.
    endRun.SetIsVictory(true);
    endRun.CalculateEndRun();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_FALSE(endRun.IsVictory()) << "The end screen shows the loss that was recorded";
    EXPECT_FALSE(StageRunResult::Data->victory);
    EXPECT_EQ(StageRunResult::RunSyncResponse->stageProgress.stageId, 0) << "The loss stood";
    EXPECT_EQ(finishedRaised, 1);
    EXPECT_TRUE(endRun.HasEnded());
}

TEST_F(StageEndRunTest, ARefusedRunStillEndsWithNothingStored) {
    // Stores a result beforehand, so that the check for no result below cannot pass merely because
    // nothing was ever stored.
    StageRunResult::SetResult({}, {});
    drops.grantResult.reset();
    StageEndRunMain& endRun = Open();
    // A drop the back end does not know makes it refuse the whole run.
    drops.grantResult = RewardSystem::GrantResult{};
    // Added after Open, which would have emptied the grant.
    drops.grantResult->items["no_such_item"] = 1;
    endRun.SetIsVictory(true);
    endRun.CalculateEndRun();
    ExpectError("no_such_item");
    EXPECT_EQ(endRun.GetSyncRunStatus(), SyncRunStatus::FAIL);
    EXPECT_FALSE(StageRunResult::HasResult());
    EXPECT_EQ(finishedRaised, 1) << "The end screen must still come";
}

TEST_F(StageEndRunTest, TheEndOfARunSwitchesTheAutoSaverOn) {
    StageEndRunMain& endRun = Open();
    // Opening alone must not switch it on; the count moves from 0 to 1 only with CalculateEndRun.
    EXPECT_EQ(autoSaveSwitchedOn, 0);
    endRun.SetIsVictory(false);
    endRun.CalculateEndRun();
    EXPECT_EQ(autoSaveSwitchedOn, 1);
}

TEST_F(StageEndRunTest, GoingToTheBackgroundDuringTheFirstRunsReportsWhereThePlayerIs) {
    tutorialDone = false;
    StageEndRunMain& withController = Open();
    // Drops the stage_start logged by Open, so that an empty list means the pause call logged
    // nothing.
    analytics.events.clear();
    Lifecycle::ApplicationPaused(false);
    EXPECT_TRUE(analytics.events.empty()) << "Only going away, not coming back";
    Lifecycle::ApplicationPaused(true);
    ASSERT_NE(Event("stage_pause"), nullptr);
    EXPECT_EQ(*Parameter(*Event("stage_pause"), "stage_current_day_stage"), AnalyticsValue(std::string("Evening")));

    // The first component must be gone before the next pause, or it would report too.
    Destroy(withController.Object());
    RunFrames();
    // A backpack left behind by an earlier run in this program is not this run's.
    MergeSystemRuntime::instance = nullptr;
    StageEndRunMain& without = Open();
    // Without these two functions the report falls back to day -10 and stage "none" instead of
    // being left out.
    without.currentDay = nullptr;
    without.currentDayStage = nullptr;
    analytics.events.clear();
    Lifecycle::ApplicationPaused(true);
    const auto* pause = Event("stage_pause");
    ASSERT_NE(pause, nullptr) << "Also before the run has a backpack";
    EXPECT_EQ(*Parameter(*pause, "stage_current_day"), AnalyticsValue(std::int64_t{-10}));
    EXPECT_EQ(*Parameter(*pause, "stage_current_day_stage"), AnalyticsValue(std::string("none")));
    EXPECT_EQ(*Parameter(*pause, "player_bag_cells_unlocked"), AnalyticsValue(std::int64_t{0}));

    // The same component goes silent once the tutorial is done, so the check is made at each pause
    // and not just on opening.
    tutorialDone = true;
    analytics.events.clear();
    Lifecycle::ApplicationPaused(true);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(StageEndRunTest, TheTutorialRunOpensLikeAnyButClosesNothing) {
    auto& endRun = Open<StageEndRunTutorial>();
    EXPECT_NE(Event("stage_start"), nullptr);
    // Has no effect for this kind: no result is stored and the finished channel stays quiet,
    // though the component still registers as the current instance.
    endRun.CalculateEndRun();
    EXPECT_FALSE(StageRunResult::HasResult());
    EXPECT_EQ(finishedRaised, 0);
    EXPECT_EQ(StageEndRun::instance.Get(), &endRun);

    // Removes the tutorial run's stage_start, so that the list shows whether the coin event
    // variant logs a start of its own.
    analytics.events.clear();
    SceneObject::Create("coin event").Add<StageEndRunCoinEvent>();
    RunFrames();
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
}  // namespace rm
