#pragma once

#include "engine/core/ref.h"
#include "items/reward_system.h"

namespace rm {

class StageSO;

/// Where the back end's answer to the run stands. FAIL: it refused the run, and nothing was stored.
enum class SyncRunStatus { WAITING = 0, SUCCESS = 1, FAIL = 2 };

/// What the end-of-run screen reads of the finished run, valid once the end of the run has been calculated.
class IStageEndRunMainData {
public:
    virtual ~IStageEndRunMainData() = default;

    virtual Ref<StageSO> CurrentStageSO() const = 0;
    virtual bool ShowAdButton() const = 0;
    virtual int KillCount() const = 0;
    virtual bool IsVictory() const = 0;
    /// Days completed.
    virtual int Day() const = 0;
    virtual const RewardSystem::GrantResult& CombinedGrantResult() const = 0;
    virtual SyncRunStatus GetSyncRunStatus() const = 0;
};

}  // namespace rm
