#include "services/notifications/android_push_notification_service.h"

#include <charconv>
#include <stdexcept>

namespace rm {
namespace {

int ParseId(const std::string& id) {
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) {
        throw std::invalid_argument("A notification id must be a number, not '" + id + "'");
    }
    return value;
}

}  // namespace

AndroidPushNotificationService::AndroidPushNotificationService() {
    LocalNotifications& device = LocalNotifications::Current();
    device.RegisterChannel(_defaultChannel);
    for (const LocalNotifications::Channel& channel : device.Channels()) {
        if (channel.id != _defaultChannel.id) device.DeleteChannel(channel.id);
    }
}

void AndroidPushNotificationService::RegisterPushToken(const std::string& /*token*/) {}

LocalNotifications::Notification AndroidPushNotificationService::Build(const PushNotificationParams& params) {
    LocalNotifications::Notification notification;
    notification.smallIcon = "small_icon";
    notification.title = params.Title.value_or("Ravelmoor");
    if (const auto* android = dynamic_cast<const AndroidNotificationParams*>(&params)) {
        notification.fireTime = LocalNotifications::LocalTime(android->FireTime.time_since_epoch());
        notification.text = android->Text;
    }
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1};
    std::ranges::copy(grey, notification.color);
    return notification;
}

std::string AndroidPushNotificationService::ChannelOf(const PushNotificationParams& params) const {
    const auto* android = dynamic_cast<const AndroidNotificationParams*>(&params);
    return android && android->ChannelId ? *android->ChannelId : _defaultChannel.id;
}

std::string AndroidPushNotificationService::SendNotification(const PushNotificationParams& params) {
    return std::to_string(LocalNotifications::Current().Send(Build(params), ChannelOf(params)));
}

void AndroidPushNotificationService::SendNotificationWithExplicitID(const std::string& notificationId,
                                                                    const PushNotificationParams& params) {
    LocalNotifications::Current().SendWithId(Build(params), ChannelOf(params), ParseId(notificationId));
}

void AndroidPushNotificationService::CancelNotification(const std::string& notificationId) {
    LocalNotifications::Current().Cancel(ParseId(notificationId));
}

}  // namespace rm
