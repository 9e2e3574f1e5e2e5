/*
 * Keeps the callback it is shown with and calls it with true for a rewarded ad and false for a
 * cancel; an empty callback is skipped.
 */
#include "meta/missions/replace_task_confirm_pop_up_screen.h"

namespace rm {

void ReplaceTaskConfirmPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* params = std::any_cast<InfoParams>(&parameter)) infoParams = *params;
    PopUpScreen::OnShow(parameter);
}

void ReplaceTaskConfirmPopUpScreen::Cancel() {
    if (infoParams.OnWatchedAd) infoParams.OnWatchedAd(false);
}

void ReplaceTaskConfirmPopUpScreen::OnRewardedVideoAdRewarded() {
    if (infoParams.OnWatchedAd) infoParams.OnWatchedAd(true);
}

}  // namespace rm
