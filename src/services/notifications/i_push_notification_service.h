#pragma once

#include <string>

#include "services/notifications/push_notification_params.h"

namespace rm {

/// The device's side of the game's reminders. Ids are decimal numbers in text.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;

    /// For remote pushes, which the game does not use.
    virtual void RegisterPushToken(const std::string& token) = 0;
    /// Schedules it under an id that the device chooses, and answers that id.
    virtual std::string SendNotification(const PushNotificationParams& params) = 0;
    /// Schedules it under `notificationId`, replacing what was there.
    virtual void SendNotificationWithExplicitID(const std::string& notificationId,
                                                const PushNotificationParams& params) = 0;
    virtual void CancelNotification(const std::string& notificationId) = 0;
};

}  // namespace rm
