#pragma once

#include <functional>
#include <optional>

#include "backend/records/responses.h"
#include "foundation/channels/variables.h"
#include "run/day_night_cycle_system.h"
#include "run/end/i_stage_end_run_main_data.h"
#include "run/end/stage_end_run.h"

namespace rm {

class DropContainerSO;

/// The end of a stage's run. As the scene is made it opens the run: the run's counters go to 0, `RunSessionManager`
/// gets a fresh run id (with ads only once the player has finished the talent tutorial) and "stage_start" is sent.
/// `CalculateEndRun`, after `SetIsVictory`, closes it: drops, the victory reward and the coins become one grant, the
/// run is reported and recorded with the back end, and the answer is kept in `StageRunResult` for the end-of-run
/// screen and the world tab. It runs once per run: whichever ending comes first, death or the last event, rules out
/// the other. While the talent tutorial is unfinished, the game going to the background sends "stage_pause".
class StageEndRunMain : public StageEndRun, public IStageEndRunMainData {
public:
    static inline const std::string TALENT_TUTORIAL_ID = "meta_talent_intro";

    Ref<CustomVariables::IntVariable> coinsCollectedVariable;
    Ref<CustomVariables::IntVariable> killCount;
    Ref<CustomVariables::IntVariable> hardCurrencySpent;
    Ref<DropContainerSO> dropContainer;
    Ref<CustomVariables::StageSOVariable> currentStageSO;

    /// What the end reads of the stage controller, which the scene points at it: its current day (day N of the run is
    /// N) and the cycle's day stage. Unset reads as no controller.
    std::function<int()> currentDay;
    std::function<DayNightCycleSystem::DayStage()> currentDayStage;

    /// Ignored once the run has ended: a later ending, such as a revive refused after the last event won the run,
    /// must not turn the outcome the end screen shows and the back end recorded.
    void SetIsVictory(bool value) {
        if (!ended) isVictory = value;
    }
    void CalculateEndRun() override;
    /// The run has been closed, or is being: no revive may be offered any more.
    bool HasEnded() const { return ended; }

    Ref<StageSO> CurrentStageSO() const override { return stage; }
    bool ShowAdButton() const override { return showAdButton; }
    int KillCount() const override { return kills; }
    bool IsVictory() const override { return isVictory; }
    int Day() const override { return day; }
    const RewardSystem::GrantResult& CombinedGrantResult() const override { return combinedGrantResult; }
    SyncRunStatus GetSyncRunStatus() const override { return syncRunStatus; }
    const std::optional<ServerResponseModel::PlayerRunData>& LastPlayerRunData() const { return playerRunData; }

protected:
    void OnCreated() override;
    void OnApplicationPaused(bool paused) override;

private:
    void StartRun() const;
    void CombineRewards();
    void SendEndAnalytics() const;
    void Synchronise();

    bool ended = false;
    Ref<StageSO> stage;
    bool showAdButton = false;
    int kills = 0;
    bool isVictory = true;
    int day = 0;
    RewardSystem::GrantResult combinedGrantResult;
    SyncRunStatus syncRunStatus = SyncRunStatus::WAITING;
    std::optional<ServerResponseModel::PlayerRunData> playerRunData;
};

/// The first run's end, under the tutorial: it opens the run like any other and closes nothing.
class StageEndRunTutorial final : public StageEndRunMain {
public:
    void CalculateEndRun() override {}
};

}  // namespace rm
