/*
 * Translates the game's notification parameters into the device's own notifications. The
 * constructor sets up the channel first, both send methods go through `Build`, and ids are text on
 * the game's side but integers on the device's.
 */
#include "services/notifications/android_push_notification_service.h"

#include <charconv>
#include <stdexcept>

#include "engine/device/device.h"

namespace rm {
namespace {

constexpr const char* smallIconName = "small_icon";
constexpr Color accentColor{0.5f, 0.5f, 0.5f, 1};

int ParseId(const std::string& id) {
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be the number: "12x" stops at the x and is refused, as are an empty text
    // and a value too large for an int.
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) {
        throw std::invalid_argument("A notification id must be a number, not '" + id + "'");
    }
    return value;
}

}  // namespace

AndroidPushNotificationService::AndroidPushNotificationService() {
    Notifications& device = Device::Get<Notifications>();
    device.RegisterChannel(_defaultChannel);
    for (const NotificationChannel& channel : device.Channels()) {
        if (channel.id != _defaultChannel.id) device.DeleteChannel(channel.id);
    }
}

void AndroidPushNotificationService::RegisterPushToken(const std::string& /*token*/) {}

Notification AndroidPushNotificationService::Build(const PushNotificationParams& params) const {
    Notification notification;
    notification.title = params.Title.value_or("Ravelmoor");
    notification.channel = _defaultChannel.id;
    notification.smallIcon = smallIconName;
    notification.color = accentColor;
    // Parameters of the plain base type carry no text or fire time, so those fields keep the
    // notification's defaults.
    if (const auto* android = dynamic_cast<const AndroidNotificationParams*>(&params)) {
        // The fire time is on the device's wall clock; the device schedules by the moment itself.
        const DateTime utc = android->FireTime - (Clock::LocalNow() - Clock::UtcNow());
        // The subtraction above takes off the device's present offset from UTC: at two hours
        // ahead, a fire time of 18:00 becomes 16:00 UTC.
        notification.fireTime = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::system_clock::time_point(utc.time_since_epoch()));
        notification.text = android->Text;
        if (android->ChannelId) notification.channel = *android->ChannelId;
    }
    return notification;
}

std::string AndroidPushNotificationService::SendNotification(const PushNotificationParams& params) {
    return std::to_string(Device::Get<Notifications>().Schedule(Build(params)));
}

void AndroidPushNotificationService::SendNotificationWithExplicitID(const std::string& notificationId,
                                                                    const PushNotificationParams& params) {
    Notification notification = Build(params);
    // A bad id throws here, before anything reaches the device.
    notification.id = ParseId(notificationId);
    Device::Get<Notifications>().ScheduleWithId(std::move(notification));
}

void AndroidPushNotificationService::CancelNotification(const std::string& notificationId) {
    Device::Get<Notifications>().Cancel(ParseId(notificationId));
}

}  // namespace rm
