#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/time/clock.h"

namespace rm {

/// What any notification carries.
class PushNotificationParams {
public:
    virtual ~PushNotificationParams() = default;

    /// None is the game's own title.
    std::optional<std::string> Title;
};

/// A notification as the device's channels take it. Only the title, text, fire time and channel are used; the rest
/// travel with it for the device's later use.
class AndroidNotificationParams : public PushNotificationParams {
public:
    enum class GroupAlertBehaviours { GroupAlertAll, GroupAlertSummary, GroupAlertChildren };
    enum class NotificationStyle { None, BigTextStyle };

    /// None is the game's channel.
    std::optional<std::string> ChannelId;
    bool ShowTimestamp = false;
    std::string IntentData;
    std::string SortKey;
    GroupAlertBehaviours GroupAlertBehaviour = GroupAlertBehaviours::GroupAlertAll;
    bool GroupSummary = false;
    std::string Group;
    bool UsesStopwatch = false;
    bool ShouldAutoCancel = false;
    std::optional<rm::Color> Color;
    DateTime CustomTimestamp{};
    NotificationStyle Style = NotificationStyle::None;
    std::string LargeIcon;
    std::optional<TimeSpan> RepeatInterval;
    /// On the device's wall clock.
    DateTime FireTime{};
    std::string SmallIcon;
    std::string Text;
    int Number = 0;
    bool ShowInForeground = false;
};

}  // namespace rm
