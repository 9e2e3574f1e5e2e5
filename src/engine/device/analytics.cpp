/*
 * Subscribes to the log on construction and passes Crash-level messages on to RecordError.
 */
#include "engine/device/analytics.h"

#include "engine/core/log.h"

namespace rm {

Analytics::Analytics() {
    Log::OnWritten.Add(this, [this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Crash) RecordError(message);
    });
}

}  // namespace rm
