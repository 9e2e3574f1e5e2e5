/*
 * Checks the desktop notifications: channels are kept by id, scheduled texts can be replaced or
 * cancelled by id, and a permission request is answered one frame later. Each check works on a
 * DesktopNotifications of its own, so no channel, text or permission carries over.
 */
#include "engine/device/desktop_notifications.h"

#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::Field;
using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, SchedulesAreKeptAndAFixedIdReplacesItsPredecessor) {
    DesktopNotifications notifications;
    notifications.RegisterChannel({"old", "Old", "From an older version"});
    notifications.RegisterChannel({"ravelmoor", "Ravelmoor", "Game notifications"});
    notifications.DeleteChannel("old");
    EXPECT_THAT(notifications.Channels(), ElementsAre(Field(&NotificationChannel::id, "ravelmoor")));

    const auto now = std::chrono::system_clock::now();
    notifications.ScheduleWithId({.id = 2, .text = "Energy full", .fireTime = now + std::chrono::minutes(30)});
    const int first = notifications.Schedule({.text = "Free chest"});
    const int second = notifications.Schedule({.text = "Free chest"});
    notifications.ScheduleWithId({.id = 2, .text = "Energy full", .fireTime = now + std::chrono::minutes(45)});
    notifications.Cancel(first);

    // Four texts were scheduled and two remain: the first was cancelled, and the one for 45
    // minutes took the place of the one for 30, which had the same id 2.
    EXPECT_NE(first, second);
    EXPECT_THAT(notifications.Scheduled(), ElementsAre(Field(&Notification::id, second),
                                                       Field(&Notification::fireTime, now + std::chrono::minutes(45))));
}

TEST_F(NotificationsTest, ThePermissionRequestAnswersInTheNextFrame) {
    for (const auto answer : {Notifications::Permission::Granted, Notifications::Permission::Denied}) {
        // Made anew for each answer, because the permission must start from NotAsked.
        DesktopNotifications notifications;
        notifications.answer = answer;
        EXPECT_EQ(notifications.CurrentPermission(), Notifications::Permission::NotAsked);
        notifications.RequestPermission();
        // The request only moves the state to Pending. The answer set beforehand arrives when a
        // frame runs.
        EXPECT_EQ(notifications.CurrentPermission(), Notifications::Permission::Pending);
        RunFrames();
        EXPECT_EQ(notifications.CurrentPermission(), answer);
    }
}

}  // namespace
}  // namespace rm
