/*
 * Starts the player profile's initialization in one call, reports an exception under this group's
 * code, and lets PlayerInformation's own state end the wait.
 */
#include "startup/loading_group_four.h"

#include "profile/player_information.h"

namespace rm {

void LoadingGroupFour::StartLoading() {
    try {
        PlayerInformation::Initialize();
        SetProgress(fullProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

bool LoadingGroupFour::KeepWaitingUntil() const {
    return PlayerInformation::IsInitialized();
}

}  // namespace rm
