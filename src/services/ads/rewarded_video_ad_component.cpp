/*
 * Follows the ad manager's events while enabled and turns each into one of three states through
 * `UpdateState`, which switches the displays and raises the matching hook. Enabling starts from
 * loading and then moves on by what the manager already knows, since events sent while it was
 * disabled were not heard.
 */
#include "services/ads/rewarded_video_ad_component.h"

namespace rm {

void RewardedVideoAdComponent::UpdateState(AdState state) {
    if (loadingDisplay) loadingDisplay->SetActive(state == AdState::LOADING);
    if (availableDisplay) availableDisplay->SetActive(state == AdState::AVAILABLE);
    if (unavailableDisplay) unavailableDisplay->SetActive(state == AdState::UNAVAILABLE);
    switch (state) {
        case AdState::LOADING: OnAdLoading.Raise(); break;
        case AdState::AVAILABLE: OnAdAvailable.Raise(); break;
        case AdState::UNAVAILABLE: OnAdUnavailable.Raise(); break;
    }
    // Set after the hooks, so a handler that reads `CurrentState()` still sees the previous state.
    currentState = state;
}

void RewardedVideoAdComponent::OnEnabled() {
    AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(this));
    UpdateState(AdState::LOADING);
    if (AdManager::HasNoAdsCard()) {
        UpdateState(AdState::AVAILABLE);
    } else if (currentState == AdState::AVAILABLE) {
    } else if (currentState == AdState::LOADING && AdManager::GetInitializationState() == InitializationState::Failed) {
        UpdateState(AdState::UNAVAILABLE);
    } else if (AdManager::IsVideoAvailable(adRequestOptions)) {
        UpdateState(AdState::AVAILABLE);
    } else if (currentState == AdState::UNAVAILABLE) {
        UpdateState(AdState::LOADING);
    }
}

void RewardedVideoAdComponent::OnDisabled() {
    AdManager::UnregisterAdListener(Ref<IAdEventsReceiver>(this));
}

void RewardedVideoAdComponent::OnAdFreePassPurchased() {
    UpdateState(AdState::AVAILABLE);
}

void RewardedVideoAdComponent::OnAdFreePass(const std::string& placement) {
    // No ad was shown, so there is none to wait for and the button stays available.
    UpdateState(AdState::AVAILABLE);
    if (placement == placementId) OnAdWatched.Raise();
}

void RewardedVideoAdComponent::OnAdDisplaySuccess(const std::string& placement) {
    UpdateState(AdState::LOADING);
    // Listeners are told of other placements too; only the matching one raises the reward hook,
    // though the state changes for both.
    if (placement == placementId) OnAdWatched.Raise();
}

void RewardedVideoAdComponent::OnAdDisplayFailed() {
    UpdateState(AdState::LOADING);
}

void RewardedVideoAdComponent::OnAdLoaded() {
    UpdateState(AdState::AVAILABLE);
}

void RewardedVideoAdComponent::OnAdLoadFailed() {
    UpdateState(AdState::LOADING);
}

}  // namespace rm
