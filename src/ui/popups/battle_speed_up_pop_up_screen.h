#pragma once

#include <functional>
#include <string>

#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class FeatureUnlockData;
class ToastChannelSO;

/// Offers the fight's speed-up for a rewarded ad. Only an ad for its own placement closes it and grants the offer;
/// one that cannot show leaves it open with a toast. The background declines. While privilege cards are unlocked it
/// shows the no-ads card beside the offer.
class BattleSpeedUpPopUpScreen final : public PopUpScreen, public IAdEventsReceiver {
public:
    struct InfoParams {
        std::function<void()> OnWatchedAd;
        std::function<void()> OnCancel;
    };

    static inline const std::string AD_PLACEMENT = "battle_speed_up_popup";

    Ref<FeatureUnlockData> featurePrivilegeCards;
    /// The no-ads card's panel, which is only shown or hidden here.
    Ref<SceneObject> privilegeCardNoAdsContextual;
    Ref<ToastChannelSO> toastChannelSO;
    AdRequestOptions adRequestOptions;

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;
    void WatchAd();

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& placementId) override { OnWatched(placementId); }
    void OnAdDisplaySuccess(const std::string& placementId) override { OnWatched(placementId); }
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    void OnWatched(const std::string& placementId);
    void ToastNotAvailable() const;

    InfoParams infoParams;
};

}  // namespace rm
