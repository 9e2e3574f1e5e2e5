/*
 * Carries a loading step's progress and failures to the bar and the error pop-up.
 */
#include "startup/wait_loading_content.h"

#include "engine/core/log.h"
#include "startup/error_handler_behaviour.h"

namespace rm {

// Listeners run first, so the bar is up to date before the wait can end.
void WaitLoadingContent::SetProgress(int progress) {
    OnProgressChange.Raise(progress);
    finishedProgressUpdate = progress >= fullProgress;
}

void WaitLoadingContent::ReportFailure(int errorCode, const std::exception& error) {
    Log::Crash("A loading step failed with the error {}: {}", errorCode, error.what());
    if (ErrorHandlerBehaviour::instance) ErrorHandlerBehaviour::instance->HandleGenericError(errorCode);
}

}  // namespace rm
