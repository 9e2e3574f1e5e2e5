#pragma once

#include <memory>
#include <string>

#include "services/notifications/i_push_notification_service.h"

namespace rm {

/// The game's reminders on the device: energy full again, a chest free again, and a few with no feature behind them
/// yet. Each fixed reminder has its own id, so scheduling it again replaces it. Every call does nothing until the
/// start-up hands over the device's service.
class PushNotificationManager {
public:
    static inline const std::string ID_OFFLINE_EARNINGS = "1";
    static inline const std::string ID_ENERGY_FULL = "2";
    static inline const std::string ID_DAILYTASK_INCOMPLETE = "3";
    static inline const std::string ID_WEEKLYTASK_INCOMPLETE = "4";

    static bool IsInitialized() { return isInitialized; }
    static void Initialize(std::unique_ptr<IPushNotificationService> service);
    /// For a soft restart; the next start-up brings a new service.
    static void ResetState() { isInitialized = false; }

    static void ScheduleEnergyFull(int sendAfterMinutes);
    static void CancelScheduleEnergyFull();
    /// One more reminder for each chest opened; the delay is in whole minutes, at least one.
    static void ScheduleFreeChest(const std::string& text, long long sendAfterSeconds);
    static void ScheduleOfflineEarnings(int sendAfterMinutes);
    static void ScheduleDailyTaskIncomplete(int sendAfterMinutes);
    static void CancelDailyTasksIncomplete();
    static void ScheduleWeeklyTaskIncomplete(int sendAfterMinutes);
    static void CancelWeeklyTasksIncomplete();

    /// Shown `sendAfterMinutes` from now on the device's clock, on the game's channel with the game's title.
    static AndroidNotificationParams CreatePushNotificationParams(const std::string& text, int sendAfterMinutes);

private:
    static void Schedule(const std::string& id, const std::string& key, int sendAfterMinutes);
    static void Cancel(const std::string& id);

    static inline std::unique_ptr<IPushNotificationService> pushNotificationService;
    static inline bool isInitialized = false;
};

}  // namespace rm
