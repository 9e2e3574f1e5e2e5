/*
 * Keeps the parameters given to OnShow until the screen is destroyed, then reports their
 * completion ID, if there is one.
 */
#include "ui/leaderboard/leaderboard_rewards_pop_up_screen.h"

#include "foundation/sequential_action_executor.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void LeaderboardRewardsPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing, so defaults apply.
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    PopUpScreen::OnShow(parameter);
}

void LeaderboardRewardsPopUpScreen::Continue() {
    if (popUpChannelSO) popUpChannelSO->RequestPop();
}

void LeaderboardRewardsPopUpScreen::OnWillDestroy(Completion completion) {
    if (infoParams.manualCompletionID) SequentialActionExecutor::ManualComplete(*infoParams.manualCompletionID);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
