#pragma once

#include <string>

namespace rm {

/// What a listener hears of the ads. A rewarded ad counts as watched when its reward comes, an interstitial when it
/// closes; an ad that fails or is closed before its reward counts as failed.
class IAdEventsReceiver {
public:
    virtual ~IAdEventsReceiver() = default;

    /// The player has just bought the no-ads card.
    virtual void OnAdFreePassPurchased() = 0;
    /// A request answered without an ad, for a player who has the no-ads card.
    virtual void OnAdFreePass(const std::string& placementId) = 0;
    virtual void OnAdDisplaySuccess(const std::string& placementId) = 0;
    virtual void OnAdDisplayFailed() = 0;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdLoadFailed() = 0;
};

}  // namespace rm
