#pragma once

#include "engine/device/notifications.h"

namespace rm {

/// A desktop shows no reminders, so this form only keeps them, where a test can read them. The permission request is
/// answered in the next frame with `answer`, which a test may change.
class DesktopNotifications final : public Notifications {
public:
    Permission answer = Permission::Granted;

    void RegisterChannel(NotificationChannel channel) override;
    void DeleteChannel(std::string_view id) override;
    std::vector<NotificationChannel> Channels() const override { return channels; }

    int Schedule(Notification notification) override;
    void ScheduleWithId(Notification notification) override;
    void Cancel(int id) override;
    std::vector<Notification> Scheduled() const override { return scheduled; }

    void RequestPermission() override;
    Permission CurrentPermission() const override { return permission; }

private:
    // The device's own ids start high, out of the way of the game's fixed ones.
    static constexpr int firstChosenId = 1000;

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int nextId = firstChosenId;
    Permission permission = Permission::NotAsked;
};

}  // namespace rm
