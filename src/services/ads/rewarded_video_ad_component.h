#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/ads/ad_manager.h"

namespace rm {

/// The state behind a watch-ad button: loading, available or unavailable, each with an object of its own to show
/// and a hook for the screen. Watching the ad of its placement raises `OnAdWatched`.
class RewardedVideoAdComponent final : public Component, public IAdEventsReceiver {
public:
    enum class AdState { LOADING = 0, AVAILABLE = 1, UNAVAILABLE = 2 };

    Ref<SceneObject> loadingDisplay;
    Ref<SceneObject> availableDisplay;
    Ref<SceneObject> unavailableDisplay;
    Event<> OnAdLoading;
    Event<> OnAdAvailable;
    Event<> OnAdUnavailable;
    Event<> OnAdWatched;

    AdRequestOptions adRequestOptions;
    std::string placementId;

    AdState CurrentState() const { return currentState; }
    /// Bound to the button.
    void WatchAd() { AdManager::ShowAd(adRequestOptions, placementId); }
    void UpdateState(AdState state);

    void OnAdFreePassPurchased() override;
    void OnAdFreePass(const std::string& placement) override;
    void OnAdDisplaySuccess(const std::string& placement) override;
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override;
    void OnAdLoadFailed() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    AdState currentState = AdState::LOADING;
};

}  // namespace rm
