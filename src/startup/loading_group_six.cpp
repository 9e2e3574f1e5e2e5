/*
 * Hands the stage database to StageInformation in one call, reports an exception under this
 * group's code, and lets StageInformation's own state end the wait.
 */
#include "startup/loading_group_six.h"

#include "profile/stage_information.h"

namespace rm {

void LoadingGroupSix::StartLoading() {
    try {
        StageInformation::InitializeData(stageDatabase);
        SetProgress(fullProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

bool LoadingGroupSix::KeepWaitingUntil() const {
    return StageInformation::IsInitialized();
}

}  // namespace rm
