/*
 * Carries an ad offer from opening to answer. OnShow takes the caller's callbacks and joins the ad
 * listeners, WatchAd only starts the ad, and the result arrives later through the ad events, where
 * both watched events end in OnWatched. OnWillDestroy leaves the listeners again.
 */
#include "ui/popups/battle_speed_up_pop_up_screen.h"

#include "profile/feature_unlock_data.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

const std::string adNotAvailableKey = "sys_toast_ad_notavailable";

}  // namespace

void BattleSpeedUpPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type; the callbacks are then empty and skipped.
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = false};
    AdManager::RegisterAdListener(this);
    if (privilegeCardNoAdsContextual) {
        privilegeCardNoAdsContextual->SetActive(featurePrivilegeCards &&
                                                featurePrivilegeCards->IsFeatureServerUnlocked());
    }
    PopUpScreen::OnShow(parameter);
}

void BattleSpeedUpPopUpScreen::WatchAd() {
    if (AdManager::IsVideoAvailable(adRequestOptions)) {
        AdManager::ShowAd(adRequestOptions, AD_PLACEMENT);
    } else {
        ToastNotAvailable();
    }
}

void BattleSpeedUpPopUpScreen::OnTouchBackground() {
    // Copied first, so the call after the pop request does not depend on infoParams.
    const std::function<void()> cancel = infoParams.OnCancel;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (cancel) cancel();
}

void BattleSpeedUpPopUpScreen::OnWillDestroy(Completion completion) {
    AdManager::UnregisterAdListener(this);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

void BattleSpeedUpPopUpScreen::OnAdDisplayFailed() {
    ToastNotAvailable();
}

void BattleSpeedUpPopUpScreen::OnWatched(const std::string& placementId) {
    // An event for another placement must neither close this offer nor run its callback.
    if (placementId != AD_PLACEMENT) return;
    const std::function<void()> watched = infoParams.OnWatchedAd;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (watched) watched();
}

void BattleSpeedUpPopUpScreen::ToastNotAvailable() const {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(adNotAvailableKey);
}

}  // namespace rm
