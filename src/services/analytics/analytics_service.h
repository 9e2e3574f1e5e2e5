#pragma once

#include "engine/routine/routine.h"

namespace rm {

/// Starts the analytics and crash-report service, once per run. Callers elsewhere use the service directly, started
/// or not; only the start-up's user ids wait for it.
class AnalyticsService {
public:
    static bool IsInitialized() { return isInitialized; }
    /// Brings up the service, with its crash reports. A failed start is not the player's concern: it is only tried
    /// again at the next pass through the start-up.
    static Routine Initialize();

private:
    static inline bool isInitialized = false;
};

}  // namespace rm
