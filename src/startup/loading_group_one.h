#pragma once

#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "startup/wait_loading_content.h"

namespace rm {

/// The first loading step, over several frames: the player's id for analytics and crash reports, the engine's online
/// services, the tutorials' configuration and the player's progress in them, and the notification service. Trouble
/// with the analytics or the online services is only logged; the rest fails with the code 115586.
class LoadingGroupOne final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115586;

    bool isLoaded = false;

    void StartLoading() override;
    bool KeepWaitingUntil() const override { return isLoaded; }

private:
    Routine Load();
    static void SetAnalyticsUserId();
    Routine StartEngineServices();
    void OnEngineServicesStarted(int errorCode);
    /// Only logged, and sent to the crash reporter when the analytics are up: the game plays on without them.
    static void ReportEngineServicesFailure(const std::string& cause);
    static void LoadTutorials();

    /// The online services' answer: 0 once they are up, else their error.
    std::optional<int> engineServicesAnswer;
};

}  // namespace rm
