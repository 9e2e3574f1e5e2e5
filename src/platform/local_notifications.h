#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

/// The device's notification system: channels, and notifications scheduled on them that outlive the game. The desktop
/// form keeps the schedule for the run and shows nothing.
class LocalNotifications {
public:
    /// A moment on the device's wall clock, in 100 ns ticks.
    using LocalTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        /// 3 is the device's default.
        int importance = 3;
        std::string group;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        LocalTime fireTime{};
        /// Red, green, blue and alpha, 0 to 1.
        float color[4] = {1, 1, 1, 1};
    };
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    static LocalNotifications& Current();
    /// Replaces the device from now on; none brings back the desktop form.
    static void Use(std::unique_ptr<LocalNotifications> device);

    virtual ~LocalNotifications() = default;

    /// Registering a channel again updates it.
    virtual void RegisterChannel(const Channel& channel);
    virtual std::vector<Channel> Channels() const { return channels; }
    virtual void DeleteChannel(std::string_view id);

    /// Under an id of the device's choosing, which it answers.
    virtual int Send(const Notification& notification, std::string_view channelId);
    /// Replaces whatever was scheduled under `id`.
    virtual void SendWithId(const Notification& notification, std::string_view channelId, int id);
    /// Cancelling an id with nothing under it does nothing.
    virtual void Cancel(int id);
    virtual std::vector<Scheduled> Schedule() const { return scheduled; }

private:
    std::vector<Channel> channels;
    std::vector<Scheduled> scheduled;
    int nextId = 1000;
};

}  // namespace rm
