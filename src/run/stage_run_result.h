#pragma once

#include <optional>

#include "backend/records/responses.h"

namespace rm {

/// The last run as the back end took it: what the end of the run sent and what the back end answered. The end-of-run
/// screen and the world tab read it after the run; every way out of a run replaces or clears it, and so does the
/// start-up, so that no run is mirrored into the profile twice.
class StageRunResult {
public:
    static inline std::optional<ServerResponseModel::PlayerRunData> Data;
    static inline std::optional<ServerResponseModel::MainStageRunSyncResponse> RunSyncResponse;

    static void SetResult(ServerResponseModel::PlayerRunData data,
                          ServerResponseModel::MainStageRunSyncResponse response);
    /// Only with both halves.
    static bool HasResult() { return Data && RunSyncResponse; }
    static void Clear();
};

}  // namespace rm
