#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class DayClaimableContainerRewards;
class PopUpChannelSO;
class RewardDisplayBuilder;
class Template;

/// The login tab of the missions pop-up: the seven days of the current login week, one claimed per server day. A
/// missed day loses nothing, as the next claim takes the next day of the week; each finished week moves on to the
/// next week's rewards, and the last week's repeat for ever. The back end keeps the progress.
class DailyLoginUI final : public Component {
public:
    static constexpr int daysInWeek = 7;

    Ref<RewardDisplayBuilder> rewardDisplayBuilder;
    /// Day 1 first.
    std::vector<Ref<DayClaimableContainerRewards>> days;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* itemGrantedSummaryPopUpScreen = nullptr;

    /// Shows the week the player is in; called when the tab is first shown. Throws when a week of the title data has
    /// fewer rewards than there are days.
    void Initialize();
    /// The game clock's date has reached the date of the next claim.
    static bool CanClaimToday();

private:
    void Claim(int dayIndex);
};

}  // namespace rm
