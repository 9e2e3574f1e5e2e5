#include "services/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/constants.h"
#include "platform/analytics_platform.h"

namespace rm {
namespace {

/// The retry after a full series of failed starts, before the series begins again.
constexpr float delayAfterSeries = 2;
constexpr float firstLoadDelay = 20;
constexpr float loadInterval = 10;

std::string PlacementOr(const std::string& reported, const std::string& fallback) {
    return reported.empty() ? fallback : reported;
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
    if (!Object().Parent()) Scenes::KeepAlive(Object());
    StartRoutine(SetUp());
}

void AdManager::OnDestroyed() {
    if (!isLive) return;
    initializationState = InitializationState::Failed;
    Dispose();
    s_instance = nullptr;
}

Routine AdManager::SetUp() {
    co_await Until([] { return dependencies.profileAndStoreReady(); });
    hasNoAdsCard = dependencies.ownsNoAdsCard();
    if (hasNoAdsCard) {
        initializationState = InitializationState::Successful;
        co_return;
    }
    AdMediation::Callbacks& hooks = AdMediation::Current().callbacks;
    hooks.impression = &AdManager::OnImpression;
    hooks.initialized = [self = Ref(this)] {
        if (self) self->OnInitialized();
    };
    hooks.initializationFailed = [self = Ref(this)](const AdMediation::Error& error) {
        if (self) self->OnInitializationFailed(error);
    };
    Initialise();
}

void AdManager::Initialise() {
    initializationState = InitializationState::Initializing;
    AdMediation::Current().Initialize(Constants::AD_MEDIATION_APPID(), "", adFormats);
}

void AdManager::OnInitialized() {
    Log::Debug("AdManager: the ad service has started");
    AdMediation& service = AdMediation::Current();
    interstitialAd = service.CreateAd(AdMediation::Format::Interstitial, Constants::AD_MEDIATION_ADUNIT_IS_ID());
    HookAd(*interstitialAd);
    rewardedAd = service.CreateAd(AdMediation::Format::Rewarded, Constants::AD_MEDIATION_ADUNIT_RW_ID());
    HookAd(*rewardedAd);
    initializationState = InitializationState::Successful;
    LoadRewarded();
    StartRoutine(LoadPeriodically());
}

void AdManager::OnInitializationFailed(const AdMediation::Error& error) {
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
    Log::Debug("AdManager: the ad service did not start ({} {}); trying again in {} s", error.code, error.message,
               delay);
    CallAfter(Seconds(delay), [this] { Initialise(); });
}

void AdManager::HookAd(AdMediation::Ad& ad) {
    const bool rewarded = ad.format == AdMediation::Format::Rewarded;
    // An ad that was disposed of may still answer; only the current ones count.
    const auto current = [self = &ad] { return self == rewardedAd.get() || self == interstitialAd.get(); };
    AdMediation::Ad::Callbacks& hooks = ad.callbacks;
    hooks.loaded = [rewarded, current] {
        if (!current()) return;
        Log::Debug("AdManager: {} loaded", rewarded ? "rewarded ad" : "interstitial");
        (rewarded ? isLoadingRV : isLoadingIS) = false;
        Notify([](IAdEventsReceiver& receiver) { receiver.OnAdLoaded(); });
    };
    hooks.loadFailed = [rewarded, current](const AdMediation::Error& error) {
        if (!current()) return;
        Log::Debug("AdManager: {} failed to load: {}", rewarded ? "rewarded ad" : "interstitial", error.message);
        (rewarded ? isLoadingRV : isLoadingIS) = false;
        adWillBeDisplayed = false;
        Notify([](IAdEventsReceiver& receiver) { receiver.OnAdLoadFailed(); });
    };
    hooks.displayed = [rewarded, current](const std::string& placement) {
        if (!current()) return;
        Log::Debug("AdManager: {} displayed for {}", rewarded ? "rewarded ad" : "interstitial", placement);
        adWillBeDisplayed = false;
    };
    hooks.displayFailed = [rewarded, current](const AdMediation::Error& error) {
        if (!current()) return;
        Log::Debug("AdManager: {} failed to show: {}", rewarded ? "rewarded ad" : "interstitial", error.message);
        adWillBeDisplayed = false;
        if (rewarded) rewardedAnswered = true;
        Notify([](IAdEventsReceiver& receiver) { receiver.OnAdDisplayFailed(); });
    };
    if (rewarded) {
        hooks.rewarded = [current](const std::string& placement) {
            if (!current()) return;
            Log::Debug("AdManager: rewarded ad earned its reward for {}", placement);
            adWillBeDisplayed = false;
            rewardedAnswered = true;
            const std::string answered = PlacementOr(placement, placementToShowSafety);
            Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdDisplaySuccess(answered); });
        };
        hooks.closed = [current](const std::string& placement) {
            if (!current()) return;
            Log::Debug("AdManager: rewarded ad closed for {}", placement);
            adWillBeDisplayed = false;
            // Closed before its reward: the player earned nothing, and whoever waits on the ad must hear so.
            if (!std::exchange(rewardedAnswered, true)) {
                Notify([](IAdEventsReceiver& receiver) { receiver.OnAdDisplayFailed(); });
            }
            LoadRewarded();
        };
    } else {
        hooks.closed = [current](const std::string& placement) {
            if (!current()) return;
            Log::Debug("AdManager: interstitial closed for {}", placement);
            adWillBeDisplayed = false;
            const std::string answered = PlacementOr(placement, placementToShowSafety);
            Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdDisplaySuccess(answered); });
            LoadInterstitial();
        };
    }
}

Routine AdManager::LoadPeriodically() {
    co_await RealSeconds(firstLoadDelay);
    while (true) {
        while (adWillBeDisplayed || dependencies.loadingScreenIsLoading()) co_await NextFrame();
        if (AdMediation::Current().IsNetworkReachable()) {
            if (!isLoadingIS) LoadRewarded();
            if (!isLoadingRV) LoadInterstitial();
        }
        co_await RealSeconds(loadInterval);
    }
}

void AdManager::LoadRewarded() {
    Load(rewardedAd.get(), isLoadingRV);
}

void AdManager::LoadInterstitial() {
    Load(interstitialAd.get(), isLoadingIS);
}

void AdManager::Load(AdMediation::Ad* ad, bool& loading) {
    if (hasNoAdsCard || initializationState != InitializationState::Successful || !ad || loading || ad->IsReady()) {
        return;
    }
    loading = true;
    ad->Load();
}

bool AdManager::IsAvailable(AdType type) {
    if (hasNoAdsCard) return true;
    const auto& ad = type == AdType::Rewarded ? rewardedAd : interstitialAd;
    return initializationState == InitializationState::Successful && ad && ad->IsReady();
}

bool AdManager::IsVideoAvailable(AdRequestOptions options) {
    const AdType other = options.Primary == AdType::Rewarded ? AdType::Interstitial : AdType::Rewarded;
    return IsAvailable(options.Primary) || (options.AllowFallback && IsAvailable(other));
}

void AdManager::ShowAd(AdRequestOptions options, const std::string& placementId) {
    const AdType other = options.Primary == AdType::Rewarded ? AdType::Interstitial : AdType::Rewarded;
    if (IsAvailable(options.Primary)) {
        Show(options.Primary, placementId);
    } else if (options.AllowFallback && IsAvailable(other)) {
        Show(other, placementId);
    }
}

void AdManager::Show(AdType type, const std::string& placementId) {
    if (hasNoAdsCard) {
        Notify([&](IAdEventsReceiver& receiver) { receiver.OnAdFreePass(placementId); });
        return;
    }
    AdMediation::Ad* ad = (type == AdType::Rewarded ? rewardedAd : interstitialAd).get();
    if (!ad) return;
    adWillBeDisplayed = true;
    placementToShowSafety = placementId;
    if (type == AdType::Rewarded) rewardedAnswered = false;
    ad->Show(placementId);
}

void AdManager::OnImpression(const AdMediation::Impression* impression) {
    if (!impression || !impression->revenue || dependencies.currentStageId() <= 1) return;
    AnalyticsPlatform::Current().LogEvent("ad_impression",
                                          {{"ad_platform", std::string(AdMediation::Current().PlatformName())},
                                           {"ad_source", impression->adNetwork},
                                           {"ad_unit_name", impression->adUnit},
                                           {"ad_format", impression->instanceName},
                                           {"currency", std::string("USD")},
                                           {"value", *impression->revenue}});
}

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

void AdManager::OnNoAdsCardPurchased() {
    Dispose();
    initializationState = InitializationState::Successful;
    hasNoAdsCard = true;
    OnPurchasedAdCard.Raise();
    Notify([](IAdEventsReceiver& receiver) { receiver.OnAdFreePassPurchased(); });
}

void AdManager::Dispose() {
    AdMediation::Current().callbacks = {};
    isLoadingIS = false;
    isLoadingRV = false;
    adWillBeDisplayed = false;
    rewardedAnswered = true;
    // Kept, not destroyed: this may run inside one of their own answers.
    if (rewardedAd) retired.push_back(std::move(rewardedAd));
    if (interstitialAd) retired.push_back(std::move(interstitialAd));
}

}  // namespace rm
