/*
 * Keeps channels and reminders in two vectors, each unique by id, because adding an entry first
 * erases the one with the same id. A reminder's fire time triggers nothing here; the entry stays
 * until it is cancelled or replaced.
 */
#include "engine/device/desktop_notifications.h"

#include <algorithm>

#include "engine/routine/routines.h"

namespace rm {

std::unique_ptr<Notifications> Notifications::MakeDesktop() {
    return std::make_unique<DesktopNotifications>();
}

void DesktopNotifications::RegisterChannel(NotificationChannel channel) {
    DeleteChannel(channel.id);
    channels.push_back(std::move(channel));
}

void DesktopNotifications::DeleteChannel(std::string_view id) {
    std::erase_if(channels, [&](const NotificationChannel& channel) { return channel.id == id; });
}

int DesktopNotifications::Schedule(Notification notification) {
    // Overwrites whatever id the caller set.
    notification.id = nextId++;
    ScheduleWithId(std::move(notification));
    // ScheduleWithId appends, so the last entry is the new one.
    return scheduled.back().id;
}

void DesktopNotifications::ScheduleWithId(Notification notification) {
    Cancel(notification.id);
    scheduled.push_back(std::move(notification));
}

void DesktopNotifications::Cancel(int id) {
    std::erase_if(scheduled, [&](const Notification& notification) { return notification.id == id; });
}

void DesktopNotifications::RequestPermission() {
    if (permission == Permission::Pending) return;
    permission = Permission::Pending;
    // Reads answer when the routine runs, so a change made before the next frame still counts.
    Routines::CallAfter(this, NextFrame(), [this] { permission = answer; });
}

}  // namespace rm
