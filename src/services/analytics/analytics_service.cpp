#include "services/analytics/analytics_service.h"

#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"

namespace rm {

Routine AnalyticsService::Initialize() {
    if (isInitialized) co_return;
    try {
        // The first use of the service is what sends it every later crash report.
        Device::Get<Analytics>();
        isInitialized = true;
        Log::Debug("AnalyticsService: analytics and crash reports are on");
    } catch (const std::exception& error) {
        isInitialized = false;
        Log::Debug("AnalyticsService: the service could not start: {}", error.what());
    }
}

}  // namespace rm
