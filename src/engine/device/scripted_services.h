#pragma once

#include <string>
#include <vector>

#include "engine/device/device_services.h"

namespace rm {

/// The smaller services for tests: the answers are set beforehand, and every request is kept to be read back.
class ScriptedServices final : public DeviceServices {
public:
    int reviewRequestError = 0;
    int reviewLaunchError = 0;
    int engineServicesError = 0;
    std::string version = "1.0.0";
    bool reachable = true;

    int reviewsLaunched = 0;
    int haptics = 0;
    bool screenSleepAllowed = true;
    /// The links that were taken, not those refused.
    std::vector<std::string> linksOpened;

    void RequestReview() override { Answer(onReviewRequested, reviewRequestError); }
    void LaunchReview() override;
    void StartEngineServices() override;
    bool EngineServicesStarted() const override { return engineServicesStarted; }

    void TapHaptic() override { ++haptics; }
    void SetScreenSleep(bool allowed) override { screenSleepAllowed = allowed; }
    bool OpenLink(std::string_view url) override;
    std::string Version() const override { return version; }
    bool IsReachable() const override { return reachable; }

private:
    void Answer(const Event<int>& answer, int error);

    bool engineServicesStarted = false;
};

}  // namespace rm
