/*
 * Drives ads from the start of the service to the answer that receivers hear. SetUp waits for the
 * player's data, then either stops at the no-ads card or hooks the service and starts it; a
 * successful start sets the ad units and begins the loading routine, a failed one schedules
 * another try. Show marks a request as pending, and the service's handlers clear that mark and
 * pass results on through Notify. The state these share is static, so it outlasts a single manager
 * unless Dispose and OnDestroyed reset it.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/scene/scenes.h"
#include "foundation/constants.h"

namespace rm {
namespace {

/// The retry after a full series of failed starts, before the series begins again.
constexpr float delayAfterSeries = 2;
// Holds back only the periodic loading; the first rewarded ad is asked for as soon as the service
// has started.
constexpr float firstLoadDelay = 20;
constexpr float loadInterval = 10;

std::string PlacementOr(const std::string& reported, const std::string& fallback) {
    return reported.empty() ? fallback : reported;
}

const char* NameOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded ad" : "interstitial";
}

}  // namespace

void AdManager::OnCreated() {
    if (s_instance && s_instance != Ref<AdManager>(this)) {
        // The live manager stays as it is; this one only goes.
        Destroy(Object());
        return;
    }
    s_instance = this;
    isLive = true;
    adListeners.reserve(12);
    // Only a root object is kept alive here; a child lives and goes with its parent.
    if (!Object().Parent()) Scenes::KeepAlive(Object());
    StartRoutine(SetUp());
}

void AdManager::OnDestroyed() {
    // A duplicate turned away in OnCreated never became live, and its end must not clear the
    // static state that the live manager uses.
    if (!isLive) return;
    initializationState = InitializationState::Failed;
    // Dispose unhooks the handlers through s_instance, so the instance may be cleared only
    // afterwards.
    Dispose();
    // What the manager knew of the card goes with it; the next one reads the player afresh.
    hasNoAdsCard = false;
    s_instance = nullptr;
}

Routine AdManager::SetUp() {
    // Card ownership is read from the player's data, so it is not asked for until that is loaded.
    co_await Until([] { return dependencies.profileAndStoreReady(); });
    hasNoAdsCard = dependencies.ownsNoAdsCard();
    if (hasNoAdsCard) {
        // With the card the service is never started, yet the state counts as successful.
        initializationState = InitializationState::Successful;
        co_return;
    }
    Ads& service = Device::Get<Ads>();
    // Hooked before Initialise, so that an answer given during the call is not missed.
    service.onImpression.Add(this, &AdManager::OnImpression);
    service.onInitialized.Add(this, &AdManager::OnInitialized);
    service.onInitializationFailed.Add(this, &AdManager::OnInitializationFailed);
    Initialise();
}

void AdManager::Initialise() {
    initializationState = InitializationState::Initializing;
    Device::Get<Ads>().Initialize(Constants::AD_MEDIATION_APPID());
}

void AdManager::OnInitialized() {
    Log::Debug("AdManager: the ad service has started");
    interstitialAd = Constants::AD_MEDIATION_ADUNIT_IS_ID();
    rewardedAd = Constants::AD_MEDIATION_ADUNIT_RW_ID();
    HookAds();
    // Load turns back without an ad unit or a successful state, so both are set before the first
    // LoadRewarded.
    initializationState = InitializationState::Successful;
    LoadRewarded();
    StartRoutine(LoadPeriodically());
}

// The delay doubles through a series: five failures in a row wait 1, 2, 4, 8 and 16 s. The sixth
// finds retryCount at 5, resets the series and waits 2 s, and the next failure starts again at 1
// s. The tries go on until one succeeds.
void AdManager::OnInitializationFailed(const std::string& error) {
    initializationState = InitializationState::Failed;
    float delay = 0;
    if (retryCount > MAX_RETRIES - 1) {
        retryCount = 0;
        currentDelay = 0;
        delay = delayAfterSeries;
    } else {
        ++retryCount;
        currentDelay = currentDelay == 0 ? INITIAL_DELAY : currentDelay * 2;
        delay = currentDelay;
    }
    Log::Debug("AdManager: the ad service did not start ({}); trying again in {} s", error, delay);
    CallAfter(Seconds(delay), [this] { Initialise(); });
}

void AdManager::HookAds() {
    Ads& service = Device::Get<Ads>();
    // A retry that succeeds after a failure must not hear each answer twice.
    service.onLoaded.Remove(this);
    service.onLoadFailed.Remove(this);
    service.onDisplayed.Remove(this);
    service.onDisplayFailed.Remove(this);
    service.onRewarded.Remove(this);
    service.onClosed.Remove(this);
    service.onLoaded.Add(this, &AdManager::OnLoaded);
    service.onLoadFailed.Add(this, &AdManager::OnLoadFailed);
    service.onDisplayed.Add(this, &AdManager::OnDisplayed);
    service.onDisplayFailed.Add(this, &AdManager::OnDisplayFailed);
    service.onRewarded.Add(this, &AdManager::OnRewarded);
    service.onClosed.Add(this, &AdManager::OnClosed);
}

void AdManager::OnLoaded(AdKind kind) {
    Log::Debug("AdManager: {} loaded", NameOf(kind));
    (kind == AdKind::Rewarded ? isLoadingRV : isLoadingIS) = false;
    Notify([](IAdEventsReceiver& receiver) { receiver.OnAdLoaded(); });
}

void AdManager::OnLoadFailed(AdKind kind, const std::string& error) {
    Log::Debug("AdManager: {} failed to load: {}", NameOf(kind), error);
    (kind == AdKind::Rewarded ? isLoadingRV : isLoadingIS) = false;
    adWillBeDisplayed = false;
    Notify([](IAdEventsReceiver& receiver) { receiver.OnAdLoadFailed(); });
}

void AdManager::OnDisplayed(AdKind kind, const std::string& placement) {
    Log::Debug("AdManager: {} displayed for {}", NameOf(kind), placement);
    adWillBeDisplayed = false;
}

void AdManager::OnDisplayFailed(AdKind kind, const std::string& error) {
    Log::Debug("AdManager: {} failed to show: {}", NameOf(kind), error);
    adWillBeDisplayed = false;
    // Marked as answered, so that a close arriving afterwards does not report the same failure
    // twice.
    if (kind == AdKind::Rewarded) rewardedAnswered = true;
    Notify([](IAdEventsReceiver& receiver) { receiver.OnAdDisplayFailed(); });
}

void AdManager::OnRewarded(const std::string& placement) {
    Log::Debug("AdManager: rewarded ad earned its reward for {}", placement);
    adWillBeDisplayed = false;
    rewardedAnswered = true;
    // Falls back to the placement of the last request, so receivers can still match the reward to
    // what was asked for.
    const std::string answered = PlacementOr(placement, placementToShowSafety);
    Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdDisplaySuccess(answered); });
}

void AdManager::OnClosed(AdKind kind, const std::string& placement) {
    Log::Debug("AdManager: {} closed for {}", NameOf(kind), placement);
    adWillBeDisplayed = false;
    // A rewarded ad has its success told by OnRewarded, so after a reward its close only loads the
    // next one. An interstitial earns nothing, and its close is what counts as success.
    if (kind == AdKind::Rewarded) {
        // Closed before its reward: the player earned nothing, and whoever waits on the ad must hear so.
        if (!std::exchange(rewardedAnswered, true)) {
            Notify([](IAdEventsReceiver& receiver) { receiver.OnAdDisplayFailed(); });
        }
        LoadRewarded();
        return;
    }
    const std::string answered = PlacementOr(placement, placementToShowSafety);
    Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdDisplaySuccess(answered); });
    LoadInterstitial();
}

Routine AdManager::LoadPeriodically() {
    co_await RealSeconds(firstLoadDelay);
    while (true) {
        while (adWillBeDisplayed || dependencies.loadingScreenIsLoading()) co_await NextFrame();
        if (Device::Get<DeviceServices>().IsReachable()) {
            // Each kind waits while the other is loading. If this call starts a rewarded load, the
            // interstitial is left for a later pass; if a rewarded ad is already ready, no load
            // starts and the interstitial gets its turn at once.
            if (!isLoadingIS) LoadRewarded();
            if (!isLoadingRV) LoadInterstitial();
        }
        co_await RealSeconds(loadInterval);
    }
}

void AdManager::LoadRewarded() {
    Load(AdKind::Rewarded, rewardedAd, isLoadingRV);
}

void AdManager::LoadInterstitial() {
    Load(AdKind::Interstitial, interstitialAd, isLoadingIS);
}

void AdManager::Load(AdKind kind, const std::optional<std::string>& ad, bool& loading) {
    if (hasNoAdsCard || initializationState != InitializationState::Successful || !ad || loading ||
        Device::Get<Ads>().IsReady(kind)) {
        return;
    }
    // Set before the service is called, so that an answer given during the call clears the flag
    // instead of being overwritten by it. The reference points at the static flag of that kind.
    loading = true;
    Device::Get<Ads>().Load(kind);
}

bool AdManager::IsAvailable(AdType type) {
    if (hasNoAdsCard) return true;
    const AdKind kind = type == AdType::Rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    const auto& ad = type == AdType::Rewarded ? rewardedAd : interstitialAd;
    return initializationState == InitializationState::Successful && ad && Device::Get<Ads>().IsReady(kind);
}

bool AdManager::IsVideoAvailable(AdRequestOptions options) {
    const AdType other = options.Primary == AdType::Rewarded ? AdType::Interstitial : AdType::Rewarded;
    return IsAvailable(options.Primary) || (options.AllowFallback && IsAvailable(other));
}

// When no permitted kind is ready, no receiver is told anything, so a caller that waits for an
// answer must ask IsVideoAvailable first.
void AdManager::ShowAd(AdRequestOptions options, const std::string& placementId) {
    const AdType other = options.Primary == AdType::Rewarded ? AdType::Interstitial : AdType::Rewarded;
    if (IsAvailable(options.Primary)) {
        Show(options.Primary, placementId);
    } else if (options.AllowFallback && IsAvailable(other)) {
        Show(other, placementId);
    }
}

void AdManager::Show(AdType type, const std::string& placementId) {
    // With the card, receivers are told before this call returns, and no request is marked as
    // pending.
    if (hasNoAdsCard) {
        Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdFreePass(placementId); });
        return;
    }
    if (!(type == AdType::Rewarded ? rewardedAd : interstitialAd)) return;
    // The request's state is in place before the service is called, since its handlers read it.
    // Clearing rewardedAnswered is what lets OnClosed report an ad closed without its reward.
    adWillBeDisplayed = true;
    placementToShowSafety = placementId;
    if (type == AdType::Rewarded) rewardedAnswered = false;
    Device::Get<Ads>().Show(type == AdType::Rewarded ? AdKind::Rewarded : AdKind::Interstitial, placementId);
}

void AdManager::OnImpression(const AdImpression& impression) {
    // An impression without a revenue figure is dropped, which also makes the dereference below
    // valid.
    if (!impression.revenue || dependencies.currentStageId() <= 1) return;
    Device::Get<Analytics>().LogEvent("ad_impression", {{"ad_platform", AD_PLATFORM},
                                                        {"ad_source", impression.network},
                                                        {"ad_unit_name", impression.unit},
                                                        {"ad_format", impression.instance},
                                                        {"currency", std::string("USD")},
                                                        {"value", *impression.revenue}});
}

// Null and repeated registrations are ignored, so a receiver hears each answer once however often
// it registers.
void AdManager::RegisterAdListener(Ref<IAdEventsReceiver> receiver) {
    if (receiver && std::ranges::find(adListeners, receiver) == adListeners.end()) adListeners.push_back(receiver);
}

void AdManager::UnregisterAdListener(Ref<IAdEventsReceiver> receiver) {
    std::erase(adListeners, receiver);
}

void AdManager::Notify(const std::function<void(IAdEventsReceiver&)>& call) {
    std::erase_if(adListeners, [](const Ref<IAdEventsReceiver>& receiver) { return !receiver; });
    // A receiver may register or unregister while it is told, so the list is copied first.
    const std::vector<Ref<IAdEventsReceiver>> receivers = adListeners;
    for (auto it = receivers.rbegin(); it != receivers.rend(); ++it) {
        // Checked again because an earlier receiver in this round may have destroyed this one. A
        // receiver that unregisters during the round is still told from the copy.
        if (*it) call(**it);
    }
}

const Sprite* AdManager::GetAdSprite() {
    if (!s_instance) return nullptr;
    return hasNoAdsCard ? s_instance->adCardSprite : s_instance->adSprite;
}

std::string AdManager::GetAdSpriteText() {
    return hasNoAdsCard ? "<sprite=32>" : "<sprite=0>";
}

// The card flag is set before anyone is told, so a handler that asks HasNoAdsCard already gets
// true. The periodic routine is not stopped, but Load turns back at the flag. Receivers stay
// registered and hear OnAdFreePass for later requests.
void AdManager::OnNoAdsCardPurchased() {
    Dispose();
    initializationState = InitializationState::Successful;
    hasNoAdsCard = true;
    OnPurchasedAdCard.Raise();
    Notify([](IAdEventsReceiver& receiver) { receiver.OnAdFreePassPurchased(); });
}

// Returns the ad state to rest and leaves the receivers registered.
void AdManager::Dispose() {
    if (s_instance) {
        Ads& service = Device::Get<Ads>();
        for (EventBase* event : std::initializer_list<EventBase*>{
                 &service.onInitialized, &service.onInitializationFailed, &service.onImpression, &service.onLoaded,
                 &service.onLoadFailed, &service.onDisplayed, &service.onDisplayFailed, &service.onRewarded,
                 &service.onClosed}) {
            event->Remove(*s_instance);
        }
    }
    isLoadingIS = false;
    isLoadingRV = false;
    adWillBeDisplayed = false;
    // True is the resting value: no rewarded ad is waiting for its answer.
    rewardedAnswered = true;
    // Without ad units, Load turns back until OnInitialized sets them again.
    rewardedAd.reset();
    interstitialAd.reset();
}

}  // namespace rm
