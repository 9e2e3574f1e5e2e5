#pragma once

#include <optional>
#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class CustomButton;
class RewardSlot;
class Template;

/// A season's reward for the place reached. The rewards themselves are not part of this game, so continuing only
/// closes it; closing completes the entry queue's action it was shown for, when it names one.
class LeaderboardRewardsPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::optional<std::string> manualCompletionID;
    };

    Ref<RewardSlot> rewardSlot;
    Ref<CustomButton> doubleUpButton;
    const Template* pleaseWaitPopUpScreen = nullptr;
    InfoParams infoParams;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

    void Continue();
    void UpdateInfo() {}
    void DoubleUp() {}
    void OnConfirmDoubleUpPopUp() {}
    void OnRewardedVideoAdRewarded() {}
    void InternalCollectLeaderboardRewards(bool /*isDoubledUp*/) {}
};

}  // namespace rm
