/*
 * Keeps channels and scheduled notifications in plain vectors, behind one shared slot that
 * `Current` reads and `Use` refills. Adding removes any entry with the same id first, so each id
 * appears once at most.
 */
#include "platform/local_notifications.h"

#include <algorithm>

#include "platform/service_slot.h"

namespace rm {
namespace {

ServiceSlot<LocalNotifications>& Slot() {
    static ServiceSlot<LocalNotifications> slot;
    return slot;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    return Slot().Get();
}

void LocalNotifications::Use(std::unique_ptr<LocalNotifications> device) {
    Slot().Use(std::move(device));
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    // An updated channel therefore moves to the end of the list.
    DeleteChannel(channel.id);
    channels.push_back(channel);
}

void LocalNotifications::DeleteChannel(std::string_view id) {
    std::erase_if(channels, [&](const Channel& channel) { return channel.id == id; });
}

// Ids set through `SendWithId` are skipped: with 1000 and 1001 scheduled and `nextId` at 1000,
// this answers 1002 and leaves 1003.
int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    while (std::ranges::any_of(scheduled, [&](const Scheduled& entry) { return entry.id == nextId; })) ++nextId;
    const int id = nextId++;
    SendWithId(notification, channelId, id);
    return id;
}

void LocalNotifications::SendWithId(const Notification& notification, std::string_view channelId, int id) {
    Cancel(id);
    scheduled.push_back({id, std::string(channelId), notification});
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(scheduled, [id](const Scheduled& entry) { return entry.id == id; });
}

}  // namespace rm
