/*
 * Starts the missions' initialization in one call, reports an exception under this group's code,
 * and lets MissionManager's own state end the wait.
 */
#include "startup/loading_group_five.h"

#include "profile/mission_manager.h"

namespace rm {

void LoadingGroupFive::StartLoading() {
    try {
        MissionManager::Initialize();
        SetProgress(fullProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

bool LoadingGroupFive::KeepWaitingUntil() const {
    return MissionManager::IsInitialized();
}

}  // namespace rm
