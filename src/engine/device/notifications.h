#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace rm {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    /// The name of the status-bar icon among the app's own.
    std::string smallIcon;
    /// The accent the device tints the notification with.
    Color color;
    bool operator==(const Notification&) const = default;
};

/// Reminders that the device shows at a set time, even when the game is not running, on channels the player can
/// silence one by one. Nothing is shown without the player's permission, which the game asks for once.
class Notifications : public Trackable {
public:
    using Service = Notifications;
    static std::unique_ptr<Notifications> MakeDesktop();

    enum class Permission { NotAsked, Pending, Granted, Denied };

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void DeleteChannel(std::string_view id) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;

    /// Under an id of the device's choosing, which it answers.
    virtual int Schedule(Notification notification) = 0;
    /// Under `notification.id`, replacing one scheduled with it before.
    virtual void ScheduleWithId(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual std::vector<Notification> Scheduled() const = 0;

    /// Answered in a later frame; until then the permission is `Pending`.
    virtual void RequestPermission() = 0;
    virtual Permission CurrentPermission() const = 0;
};

}  // namespace rm
