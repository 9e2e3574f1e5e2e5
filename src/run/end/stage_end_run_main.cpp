/*
 * Opens a run when the component is created and closes it once when asked. Opening clears the
 * counters and the drop container, starts the session and logs the start. Closing takes down
 * stage, kills and day, builds one grant from boss drops, victory reward and collected coins, logs
 * the outcome, submits the run to the back end and raises the finished event even if the back end
 * refused. The later steps read members that the earlier ones fill, so the order matters. A pause
 * before the talent tutorial is complete logs a report of its own.
 */
#include "run/end/stage_end_run_main.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>

#include "backend/local_backend.h"
#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "foundation/constants.h"
#include "merge/merge_system_runtime.h"
#include "merge/mergeable_merge_item.h"
#include "profile/feature_unlock_data.h"
#include "profile/player_information.h"
#include "profile/stage_database.h"
#include "profile/stage_information.h"
#include "run/drop_container_so.h"
#include "run/events/battle_system.h"
#include "run/run_exits.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"
#include "run/stage_run_result.h"

namespace rm {
namespace {

/// What "stage_pause" reports for the day when the scene has no stage controller.
constexpr int noControllerDay = -10;

using Parameters = std::vector<AnalyticsParameter>;

std::int64_t CurrentStageId() {
    return PlayerInformation::playerStageProgress.stageId;
}

/// The stage the run was played on. It is the player's current one, save for the first run, which comes round again
/// on the first stage until its tutorial is done: the back end must know that run for the replay it is.
std::int64_t PlayedStageId(const Ref<StageSO>& stage) {
    const StageDatabase* database = StageInformation::stageDatabase.Get();
    if (!stage || !database) return CurrentStageId();
    const auto& stages = database->GetAllStages();
    const auto played = std::ranges::find(stages, stage);
    // A stage's id is its index in the database list, so the third stage gives 2; a stage not
    // listed falls back to the player's current id.
    return played == stages.end() ? CurrentStageId() : played - stages.begin();
}

bool TalentTutorialComplete() {
    // The callback may be unset, which counts as not complete.
    const auto& isComplete = FeatureUnlockTutorialData::IsTutorialComplete;
    return isComplete && isComplete(StageEndRunMain::TALENT_TUTORIAL_ID);
}

std::string DayStageName(DayNightCycleSystem::DayStage stage) {
    static constexpr std::array<const char*, 5> names{"None", "Morning", "Afternoon", "Evening", "Night"};
    // A negative stage turns into a huge unsigned index, so the one comparison catches values off
    // both ends.
    const auto index = static_cast<std::size_t>(stage);
    return index < names.size() ? names[index] : "None";
}

/// The backpack's part of the reports; zeros before the run has a backpack.
struct BagReport {
    std::int64_t placed = 0;
    std::int64_t tierSum = 0;
    std::int64_t cellsUnlocked = 0;
};

BagReport ReadBag() {
    BagReport report;
    if (!MergeSystemRuntime::instance) return report;
    const MergeGridSO& grid = MergeSystemRuntime::instance->RuntimeGrid();
    for (const Ref<MergeItem>& item : grid.GetPlacedItems()) {
        ++report.placed;
        // Items of other kinds count as placed but add no tier.
        if (const auto* mergeable = dynamic_cast<const MergeableMergeItem*>(item.Get())) {
            report.tierSum += static_cast<std::int64_t>(mergeable->tier);
        }
    }
    report.cellsUnlocked = grid.CellsUnlocked();
    return report;
}

void ResetCounter(const Ref<CustomVariables::IntVariable>& counter) {
    if (counter) counter->SetValue(0);
}

int ValueOf(const Ref<CustomVariables::IntVariable>& counter) {
    return counter ? counter->Value() : 0;
}

// A single non-empty entry, guaranteed or weighted, is enough.
bool HasReward(const AuthoredReward& reward) {
    if (!reward.guaranteed.IsEmpty()) return true;
    for (const AuthoredRewardContents& contents : reward.weighted) {
        if (!contents.IsEmpty()) return true;
    }
    return false;
}

}  // namespace

void StageEndRunMain::OnCreated() {
    StageEndRun::OnCreated();
    StartRun();
}

void StageEndRunMain::StartRun() const {
    // CombineRewards pays out the coins and the drop container, so anything left from an earlier
    // run would be granted again.
    ResetCounter(coinsCollectedVariable);
    ResetCounter(killCount);
    ResetCounter(hardCurrencySpent);
    if (dropContainer) dropContainer->ResetState();
    RunSessionManager::Start(TalentTutorialComplete());
    Device::Get<Analytics>().LogEvent("stage_start",
                                      {{"stage_id", CurrentStageId()}, {"run_id", RunSessionManager::CurrentRunId}});
}

void StageEndRunMain::CalculateEndRun() {
    // A repeated call must not grant the rewards or submit the run a second time.
    if (ended) return;
    ended = true;
    stage = currentStageSO ? currentStageSO->Value() : Ref<StageSO>();
    showAdButton = RunSessionManager::CanShowAds;
    kills = ValueOf(killCount);
    // The day being played does not count as completed: on day 6 this gives 5. Without a day
    // callback it is 0.
    day = currentDay ? currentDay() - 1 : 0;
    CombineRewards();
    SendEndAnalytics();
    // A defeat leaves the auto-saver off; the rewards below must not wait for the next scene change to be saved.
    RunExits::EnableAutoSave();
    Synchronise();
    RaiseFinished();
}

void StageEndRunMain::CombineRewards() {
    combinedGrantResult =
        dropContainer && dropContainer->grantResult ? *dropContainer->grantResult : RewardSystem::GrantResult{};
    // On a defeat, or with an empty victory reward, Grant is not called at all.
    if (isVictory && stage && HasReward(stage->VictoryReward())) {
        Reward reward = stage->VictoryReward().ToReward();
        auto merged = RewardSystem::Merge(std::make_shared<RewardSystem::GrantResult>(combinedGrantResult),
                                          std::make_shared<RewardSystem::GrantResult>(RewardSystem::Grant(reward)));
        combinedGrantResult = *merged;
    }
    const int coins = ValueOf(coinsCollectedVariable);
    auto& currencies = combinedGrantResult.virtualCurrencies;
    // With 30 already granted and 12 collected the entry becomes 42. Without an entry one is made,
    // except for 0 coins, so the grant gains no empty line.
    if (int* soft = currencies.Find(Constants::SOFT_CURRENCY)) {
        *soft += coins;
    } else if (coins > 0) {
        currencies[Constants::SOFT_CURRENCY] = coins;
    }
}

void StageEndRunMain::SendEndAnalytics() const {
    const BagReport bag = ReadBag();
    Parameters parameters{{"stage_id", CurrentStageId()}, {"run_id", RunSessionManager::CurrentRunId}};
    // `day` counts completed days, so a defeat reports the one being played: 5 completed gives 6.
    if (!isVictory) parameters.push_back({"stage_day", std::int64_t{day + 1}});
    parameters.insert(parameters.end(), {{"player_rerolls_free", std::int64_t{BattleSystem::TotalFreeRerollsUsed}},
                                         {"player_rerolls_ad", std::int64_t{BattleSystem::TotalAdRerollsUsed}},
                                         {"player_rerolls_paid", std::int64_t{BattleSystem::TotalPaidRerollsUsed}},
                                         {"player_bag_items_placed", bag.placed},
                                         {"player_bag_items_tiersum", bag.tierSum},
                                         {"player_bag_cells_unlocked", bag.cellsUnlocked}});
    if (!isVictory) parameters.push_back({"player_last_action", RunSessionManager::Context});
    Device::Get<Analytics>().LogEvent(isVictory ? "stage_complete" : "stage_fail", std::move(parameters));
}

void StageEndRunMain::Synchronise() {
    // Takes the stage that was played, whereas the analytics use the player's current one; on a
    // replay of the first stage the two can differ.
    playerRunData = ServerResponseModel::PlayerRunData{.endedAtUTC = Clock::UtcNow(),
                                                       .stageId = static_cast<int>(PlayedStageId(stage)),
                                                       .day = day,
                                                       .killCount = kills,
                                                       .victory = isVictory,
                                                       .grantResult = combinedGrantResult,
                                                       .hardCurrencySpent = ValueOf(hardCurrencySpent)};
    try {
        // The sync runs before SetResult is entered, so when it throws no result is set, and
        // SUCCESS is reached only after both have returned.
        StageRunResult::SetResult(*playerRunData, LocalBackend::SyncRunMainStage(*playerRunData));
        syncRunStatus = SyncRunStatus::SUCCESS;
    } catch (const std::exception& error) {
        // The end screen must still come, or the game hangs on the last day; it then offers only the way home.
        Log::Crash("StageEndRunMain::Synchronise | Error: {}", error.what());
        // Cleared so that a result from an earlier run is not taken for this one.
        StageRunResult::Clear();
        syncRunStatus = SyncRunStatus::FAIL;
    }
}

void StageEndRunMain::OnApplicationPaused(bool paused) {
    // Only the pause is reported, not the return from it, and only until the talent tutorial is
    // done; the stage id needs initialised player data.
    if (!paused || !PlayerInformation::IsInitialized() || TalentTutorialComplete()) return;
    const BagReport bag = ReadBag();
    // Both callbacks are needed, or the report falls back to -10 and a lower-case none, which
    // differs from the None of DayStageName.
    const bool hasController = currentDay && currentDayStage;
    Device::Get<Analytics>().LogEvent(
        "stage_pause",
        {{"stage_id", CurrentStageId()},
         {"stage_current_day", std::int64_t{hasController ? currentDay() : noControllerDay}},
         {"stage_current_day_stage", hasController ? DayStageName(currentDayStage()) : std::string("none")},
         {"stage_run_id", RunSessionManager::CurrentRunId},
         {"stage_time_since_level_load", double{Time::SinceSceneLoad()}},
         {"player_rerolls_free", std::int64_t{BattleSystem::TotalFreeRerollsUsed}},
         {"player_rerolls_paid", std::int64_t{BattleSystem::TotalPaidRerollsUsed}},
         {"player_bag_items_placed", bag.placed},
         {"player_bag_items_tiersum", bag.tierSum},
         {"player_bag_cells_unlocked", bag.cellsUnlocked}});
}

}  // namespace rm
