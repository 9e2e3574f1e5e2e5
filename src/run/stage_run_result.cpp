/*
 * Fills or empties both halves of the stored run in one call; a new result overwrites the last.
 */
#include "run/stage_run_result.h"

#include <utility>

namespace rm {

void StageRunResult::SetResult(ServerResponseModel::PlayerRunData data,
                               ServerResponseModel::MainStageRunSyncResponse response) {
    Data = std::move(data);
    RunSyncResponse = std::move(response);
}

void StageRunResult::Clear() {
    Data.reset();
    RunSyncResponse.reset();
}

}  // namespace rm
