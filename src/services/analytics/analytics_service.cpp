#include "services/analytics/analytics_service.h"

#include <chrono>

#include "engine/core/log.h"
#include "platform/analytics_platform.h"

namespace rm {

Routine AnalyticsService::Initialize() {
    if (isInitialized) co_return;
    AnalyticsPlatform& service = AnalyticsPlatform::Current();
    auto check = service.CheckAndFixDependencies();
    while (check.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    try {
        if (check.get() == AnalyticsPlatform::DependencyStatus::Available) {
            const std::string app = service.AppName();
            service.SetUncaughtErrorsFatal(true);
            service.SetCrashCollectionEnabled(true);
            isInitialized = true;
            Log::Debug("AnalyticsService: started for {}", app);
        } else {
            isInitialized = false;
            Log::Debug("AnalyticsService: could not resolve the dependencies: Missing");
        }
    } catch (const std::exception& error) {
        isInitialized = false;
        Log::Debug("AnalyticsService: the dependency check failed: {}", error.what());
    }
}

}  // namespace rm
