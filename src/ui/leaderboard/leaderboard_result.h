#pragma once

#include "engine/scene/component.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// Where the pop-ups of a season's result would be found: one for each medal, one for the top ten and one for the
/// top hundred. Nothing here ends a season, so nothing opens them.
class LeaderboardResult final : public Component {
public:
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* goldLeaderboardRewardsPopUpScreen = nullptr;
    const Template* silverLeaderboardRewardsPopUpScreen = nullptr;
    const Template* bronzeLeaderboardRewardsPopUpScreen = nullptr;
    const Template* top10LeaderboardRewardsPopUpScreen = nullptr;
    const Template* top100LeaderboardRewardsPopUpScreen = nullptr;
};

}  // namespace rm
