#include <chrono>

#include "engine/device/desktop_notifications.h"
#include "engine/device/device.h"
#include "engine/texts/localization.h"
#include "platform/asset_files.h"
#include "services/notifications/android_push_notification_service.h"
#include "services/notifications/push_notification_manager.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using namespace std::chrono_literals;

/// The device of a player who has had an older version of the game, with the game's own texts.
class NotificationsTest : public DataFolderTest {
protected:
    NotificationsTest() {
        // Three parents up from this source file is the root of the tree, so the texts are found
        // whatever the working directory is.
        AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
        Localization::Load();
        // A stopped clock makes "90 minutes from now" the same value in the code under test and in
        // the expectation.
        Clock::Stop(DateTime(TimeSpan(0)) + 24h * 20000);
        // With local time two hours from UTC, a fire time built from the wrong one would be 120
        // minutes out.
        Clock::SetLocalOffset(2h);
        Device::Install<DesktopNotifications>();
        // Gives the service's start an older channel to remove.
        device().RegisterChannel({"moor_old", "Old", "From before", 4});
    }
    ~NotificationsTest() override {
        PushNotificationManager::ResetState();
        Device::Restore<Notifications>();
        Clock::Release();
        Clock::SetLocalOffset(TimeSpan(0));
    }

    static Notifications& device() { return Device::Get<Notifications>(); }
    static void Start() { PushNotificationManager::Initialize(std::make_unique<AndroidPushNotificationService>()); }
    /// The moment, whatever the device's offset from UTC.
    static std::chrono::system_clock::time_point MinutesFromNow(int minutes) {
        return std::chrono::system_clock::time_point(
            (Clock::UtcNow() + std::chrono::minutes(minutes)).time_since_epoch());
    }
};

TEST_F(NotificationsTest, TheServiceKeepsOnlyTheGamesChannel) {
    Start();
    const auto channels = device().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "ravelmoor");
    EXPECT_EQ(channels[0].name, "Ravelmoor");
    EXPECT_EQ(channels[0].description, "Game notifications");
    EXPECT_EQ(channels[0].importance, 3);
}

TEST_F(NotificationsTest, NothingIsScheduledBeforeTheStartOrAfterAReset) {
    // Without a service the requests are dropped quietly; they are not kept for a later start.
    PushNotificationManager::ScheduleEnergyFull(30);
    PushNotificationManager::ScheduleFreeChest("A chest is free again", 600);
    Start();
    PushNotificationManager::ResetState();
    PushNotificationManager::ScheduleEnergyFull(30);
    EXPECT_TRUE(device().Scheduled().empty());
}

TEST_F(NotificationsTest, SchedulingAgainReplacesTheFixedReminder) {
    Start();
    PushNotificationManager::ScheduleEnergyFull(30);
    // Moves the present on, so the second reminder is due 95 minutes after the first request was
    // made, and not 90.
    Clock::Advance(5min);
    PushNotificationManager::ScheduleEnergyFull(90);
    const auto schedule = device().Scheduled();
    ASSERT_EQ(schedule.size(), 1u);
    const Notification& energy = schedule[0];
    EXPECT_EQ(energy.id, 2);
    EXPECT_EQ(energy.channel, "ravelmoor");
    EXPECT_EQ(energy.title, "Ravelmoor");
    EXPECT_EQ(energy.text, "Your energy is full. The moor is waiting, hiker!");
    EXPECT_EQ(energy.fireTime, MinutesFromNow(90));
    EXPECT_EQ(energy.smallIcon, "small_icon");
    EXPECT_EQ(energy.color, (Color{0.5f, 0.5f, 0.5f, 1}));

    PushNotificationManager::ScheduleWeeklyTaskIncomplete(60);
    // Cancelling takes away id 2 alone; the weekly reminder, id 4, stays.
    PushNotificationManager::CancelScheduleEnergyFull();
    ASSERT_EQ(device().Scheduled().size(), 1u);
    EXPECT_EQ(device().Scheduled()[0].id, 4);
}

TEST_F(NotificationsTest, EachFreeChestAddsAReminderInWholeMinutes) {
    Start();
    // The delay is given in seconds and scheduled in minutes: 14400 / 60 = 240. The 30 seconds
    // below become 1 minute rather than 0.
    PushNotificationManager::ScheduleFreeChest("The bronze chest is free again", 14400);
    PushNotificationManager::ScheduleFreeChest("The bronze chest is free again", 30);
    const auto schedule = device().Scheduled();
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0].fireTime, MinutesFromNow(240));
    EXPECT_EQ(schedule[1].fireTime, MinutesFromNow(1));
    // The two reminders share a text, so separate ids are what keeps the second from replacing the
    // first.
    EXPECT_NE(schedule[0].id, schedule[1].id);
}

TEST_F(NotificationsTest, AnExplicitIdMustBeANumber) {
    // The service is used without the manager here, and the channel and title reach the device as
    // given.
    AndroidPushNotificationService service;
    AndroidNotificationParams params;
    params.Title = "Camp";
    params.ChannelId = "elsewhere";
    service.SendNotificationWithExplicitID("7", params);
    EXPECT_EQ(device().Scheduled()[0].title, "Camp");
    EXPECT_EQ(device().Scheduled()[0].channel, "elsewhere");
    // The failed call adds nothing, so cancelling "7" afterwards leaves the schedule empty.
    EXPECT_THROW(service.SendNotificationWithExplicitID("seven", params), std::invalid_argument);
    service.CancelNotification("7");
    EXPECT_TRUE(device().Scheduled().empty());
}

}  // namespace
}  // namespace rm
