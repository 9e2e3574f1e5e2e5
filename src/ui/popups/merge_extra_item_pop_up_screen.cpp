/*
 * Holds an ad-gated request open until it gets one answer. OnShow stores the callbacks and joins
 * the ad listeners, WatchAd starts the ad, and a watched ad, an ad-free pass or a background tap
 * each end in Close. Close lets the first answer through and ignores later ones, using the
 * answered flag.
 */
#include "ui/popups/merge_extra_item_pop_up_screen.h"

#include "platform/preferences.h"
#include "profile/feature_unlock_data.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

const std::string adNotAvailableKey = "sys_toast_ad_notavailable";

}  // namespace

void MergeExtraItemPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    adRequestOptions = infoParams.adRequestOptions;
    // Cleared on each show, as Close would otherwise ignore the answer to a new request.
    answered = false;
    AdManager::RegisterAdListener(this);
    adsWatched = Preferences::GetInt(EXTRA_ITEMS_AD_WATCHED_KEY, 0);
    if (privilegeCardNoAdsContextual) {
        const bool cardsUnlocked = featurePrivilegeCards && featurePrivilegeCards->IsFeatureServerUnlocked();
        // With a stored count of 0 the card stays hidden even when the feature is unlocked; from 1
        // on it may show.
        privilegeCardNoAdsContextual->SetActive(cardsUnlocked && adsWatched > 0);
    }
    PopUpScreen::OnShow(parameter);
}

void MergeExtraItemPopUpScreen::WatchAd() {
    if (AdManager::IsVideoAvailable(adRequestOptions)) {
        AdManager::ShowAd(adRequestOptions, AD_PLACEMENT);
    } else {
        ToastNotAvailable();
    }
}

void MergeExtraItemPopUpScreen::OnTouchBackground() {
    Close(infoParams.OnCancel);
}

void MergeExtraItemPopUpScreen::OnWillDestroy(Completion completion) {
    AdManager::UnregisterAdListener(this);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

void MergeExtraItemPopUpScreen::OnAdFreePass(const std::string& placementId) {
    if (placementId != AD_PLACEMENT) return;
    Close(infoParams.OnWatchedAd);
}

void MergeExtraItemPopUpScreen::OnAdDisplaySuccess(const std::string& placementId) {
    // Close tests answered as well, but it must be tested here first or a late event would still
    // raise the stored count.
    if (placementId != AD_PLACEMENT || answered) return;
    Preferences::SetInt(EXTRA_ITEMS_AD_WATCHED_KEY, ++adsWatched);
    Preferences::Save();
    Close(infoParams.OnWatchedAd);
}

void MergeExtraItemPopUpScreen::OnAdDisplayFailed() {
    ToastNotAvailable();
}

// Takes either callback of infoParams by reference, and an empty one simply closes the pop-up.
void MergeExtraItemPopUpScreen::Close(const std::function<void()>& then) {
    if (answered) return;
    answered = true;
    // The request may push another pop-up, so it runs once this one has asked to go.
    const std::function<void()> answer = then;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (answer) answer();
}

void MergeExtraItemPopUpScreen::ToastNotAvailable() const {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(adNotAvailableKey);
}

}  // namespace rm
