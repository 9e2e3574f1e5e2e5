/*
 * Builds the title records from the back end's title data, which must be there by now, and the
 * feature database, which must be set because it is dereferenced. TitleInformation's flag ends the
 * wait.
 */
#include "startup/loading_group_two.h"

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "profile/feature_unlock_database.h"

namespace rm {

void LoadingGroupTwo::StartLoading() {
    try {
        TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, *featureUnlockDatabase);
        SetProgress(fullProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

bool LoadingGroupTwo::KeepWaitingUntil() const {
    return TitleInformation::IsInitialized;
}

}  // namespace rm
