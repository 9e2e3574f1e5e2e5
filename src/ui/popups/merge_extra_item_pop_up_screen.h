#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class FeatureUnlockData;
class ToastChannelSO;

/// Asks for an ad before an ad-locked backpack offer may be used. Only an ad for its own placement closes it and lets
/// the backpack go on; one that cannot show leaves it open with a toast. The background cancels, and the backpack
/// takes the item back to the staging row. Once this device has watched such an ad and privilege cards are unlocked,
/// it advertises the no-ads card beside the offer.
class MergeExtraItemPopUpScreen final : public PopUpScreen, public IAdEventsReceiver {
public:
    struct InfoParams {
        /// An interstitial that may fall back for items and merges, a rewarded ad that may fall back for pieces.
        AdRequestOptions adRequestOptions;
        std::function<void()> OnWatchedAd;
        std::function<void()> OnCancel;
    };

    static inline const std::string AD_PLACEMENT = "merge_bubbleitem";
    /// Ads watched through this pop-up on this device, kept in the preferences.
    static inline const std::string EXTRA_ITEMS_AD_WATCHED_KEY = "extra_items_adwatched";

    Ref<FeatureUnlockData> featurePrivilegeCards;
    /// The no-ads card's panel, which is only shown or hidden here.
    Ref<SceneObject> privilegeCardNoAdsContextual;
    Ref<ToastChannelSO> toastChannelSO;
    AdRequestOptions adRequestOptions;

    int AdsWatched() const { return adsWatched; }

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;
    void WatchAd();

    void OnAdFreePassPurchased() override {}
    /// The no-ads card answered without an ad, which is not counted.
    void OnAdFreePass(const std::string& placementId) override;
    void OnAdDisplaySuccess(const std::string& placementId) override;
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    void Close(const std::function<void()>& then);
    void ToastNotAvailable() const;

    InfoParams infoParams;
    int adsWatched = 0;
    // A second answer for the same request, such as a late ad event while closing, must not run it twice.
    bool answered = false;
};

}  // namespace rm
