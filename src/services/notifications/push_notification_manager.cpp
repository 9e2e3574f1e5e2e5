/*
 * Holds the device's service and schedules reminders through it. The fixed reminders share
 * `Schedule`, which looks up their text by key and uses a constant id, while the free chest brings
 * its own text and takes an id from the device. The initialized flag guards every use of the
 * service, so calls before `Initialize` or after `ResetState` are silently ignored.
 */
#include "services/notifications/push_notification_manager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"

namespace rm {

void PushNotificationManager::Initialize(std::unique_ptr<IPushNotificationService> service) {
    pushNotificationService = std::move(service);
    // A null service leaves the manager uninitialized, so later calls do nothing instead of
    // reaching through a null pointer.
    isInitialized = pushNotificationService != nullptr;
}

AndroidNotificationParams PushNotificationManager::CreatePushNotificationParams(const std::string& text,
                                                                                int sendAfterMinutes) {
    AndroidNotificationParams params;
    params.Text = text;
    // Local time, because the Android service expects wall-clock time and converts it to UTC
    // itself.
    params.FireTime = Clock::LocalNow() + std::chrono::minutes(sendAfterMinutes);
    return params;
}

void PushNotificationManager::Schedule(const std::string& id, const std::string& key, int sendAfterMinutes) {
    if (!isInitialized) return;
    // Clears the pending reminder under this id, so that at most one of each kind is waiting.
    Cancel(id);
    std::string text;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_PUSH_NOTIFICATIONS, key, nullptr, text);
    pushNotificationService->SendNotificationWithExplicitID(id, CreatePushNotificationParams(text, sendAfterMinutes));
}

void PushNotificationManager::Cancel(const std::string& id) {
    if (isInitialized) pushNotificationService->CancelNotification(id);
}

void PushNotificationManager::ScheduleEnergyFull(int sendAfterMinutes) {
    Schedule(ID_ENERGY_FULL, "pn_energy_full", sendAfterMinutes);
}

void PushNotificationManager::CancelScheduleEnergyFull() {
    Cancel(ID_ENERGY_FULL);
}

void PushNotificationManager::ScheduleFreeChest(const std::string& text, long long sendAfterSeconds) {
    if (!isInitialized) return;
    // Division drops the spare seconds: 150 gives 2 minutes, while 59 gives 0 and is raised to 1.
    // Clamping before the cast keeps a huge delay from overflowing the int.
    const auto minutes =
        static_cast<int>(std::clamp<long long>(sendAfterSeconds / 60, 1, std::numeric_limits<int>::max()));
    // The id the device returns is not kept, so this class cannot cancel or replace a chest
    // reminder later.
    pushNotificationService->SendNotification(CreatePushNotificationParams(text, minutes));
}

void PushNotificationManager::ScheduleOfflineEarnings(int sendAfterMinutes) {
    Schedule(ID_OFFLINE_EARNINGS, "pn_offlineearnings_full", sendAfterMinutes);
}

void PushNotificationManager::ScheduleDailyTaskIncomplete(int sendAfterMinutes) {
    Schedule(ID_DAILYTASK_INCOMPLETE, "pn_dailytask_incomplete", sendAfterMinutes);
}

void PushNotificationManager::CancelDailyTasksIncomplete() {
    Cancel(ID_DAILYTASK_INCOMPLETE);
}

void PushNotificationManager::ScheduleWeeklyTaskIncomplete(int sendAfterMinutes) {
    Schedule(ID_WEEKLYTASK_INCOMPLETE, "pn_weeklytask_incomplete", sendAfterMinutes);
}

void PushNotificationManager::CancelWeeklyTasksIncomplete() {
    Cancel(ID_WEEKLYTASK_INCOMPLETE);
}

}  // namespace rm
