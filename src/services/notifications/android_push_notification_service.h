#pragma once

#include "engine/device/notifications.h"
#include "services/notifications/i_push_notification_service.h"

namespace rm {

/// Schedules the game's reminders on its one notification channel, "ravelmoor". Creating it removes every other
/// channel, such as those an older version of the game left behind.
class AndroidPushNotificationService final : public IPushNotificationService {
public:
    AndroidPushNotificationService();

    void RegisterPushToken(const std::string& token) override;
    std::string SendNotification(const PushNotificationParams& params) override;
    /// Throws for an id that is not a number.
    void SendNotificationWithExplicitID(const std::string& notificationId,
                                        const PushNotificationParams& params) override;
    void CancelNotification(const std::string& notificationId) override;

private:
    Notification Build(const PushNotificationParams& params) const;

    /// Its small icon is "small_icon" and its accent mid grey, as the device draws them.
    const NotificationChannel _defaultChannel{"ravelmoor", "Ravelmoor", "Game notifications", 3};
};

}  // namespace rm
