/*
 * Starting a run overwrites the shared static id and ad flag, leaving `Context` alone.
 */
#include "run/run_session_manager.h"

#include "foundation/guid.h"

namespace rm {

void RunSessionManager::Start(bool canShowAds) {
    CurrentRunId = GenerateRunId();
    CanShowAds = canShowAds;
}

std::string RunSessionManager::GenerateRunId() {
    return NewGuidText();
}

}  // namespace rm
