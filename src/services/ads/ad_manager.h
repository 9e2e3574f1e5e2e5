#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/ads.h"
#include "engine/scene/component.h"
#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"

namespace rm {

class Sprite;

enum class InitializationState { Successful = 0, Failed = 1, Initializing = 2 };

/// What the manager reads of the player, the store and the loading screen; the start-up points these at them.
struct AdManagerDependencies {
    /// The player profile and the store are loaded.
    std::function<bool()> profileAndStoreReady = [] { return true; };
    /// The inventory holds the no-ads card.
    std::function<bool()> ownsNoAdsCard = [] { return false; };
    /// The player's current stage; impressions before stage 2 are not reported.
    std::function<int()> currentStageId = [] { return 0; };
    /// A loading screen is up.
    std::function<bool()> loadingScreenIsLoading = [] { return false; };
};

/// The one owner of rewarded and interstitial ads, made with the global systems and kept for the whole run. It starts
/// the ad service once the player and the store are loaded, retrying a failed start, keeps one ad of each kind
/// loaded, shows them on request and tells every registered receiver, the last registered first, what became of
/// them. A player with the no-ads card sees none: every ad counts as available and every request succeeds at once.
class AdManager final : public Component {
public:
    static constexpr int MAX_RETRIES = 5;
    /// The name that impressions are reported under.
    static inline const std::string AD_PLATFORM = "ravelmoor_ads";
    static constexpr float INITIAL_DELAY = 1.0f;
    static inline const std::string NO_ADS_CARD_ITEMID = "noads_card";

    static inline AdManagerDependencies dependencies;
    /// Raised when the no-ads card has just become the player's.
    static inline Event<> OnPurchasedAdCard;

    const Sprite* adSprite = nullptr;
    const Sprite* adCardSprite = nullptr;

    static InitializationState GetInitializationState() { return initializationState; }
    static bool HasNoAdsCard() { return hasNoAdsCard; }
    static bool LoadingAd() { return isLoadingIS || isLoadingRV; }
    /// An ad was asked of the service and has not yet been displayed, failed or ended.
    static bool AdWillBeDisplayed() { return adWillBeDisplayed; }

    static bool IsVideoAvailable(AdRequestOptions options);
    /// Shows the primary kind if it is ready, else the other if allowed and ready, else nothing.
    static void ShowAd(AdRequestOptions options, const std::string& placementId);
    static void RegisterAdListener(Ref<IAdEventsReceiver> receiver);
    static void UnregisterAdListener(Ref<IAdEventsReceiver> receiver);
    /// The live manager's icon; none while there is no manager.
    static const Sprite* GetAdSprite();
    static std::string GetAdSpriteText();

    /// For the operation that grants the no-ads card while the game runs: from now on there are no ads.
    static void OnNoAdsCardPurchased();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Routine SetUp();
    void Initialise();
    void OnInitialized();
    void OnInitializationFailed(const std::string& error);
    Routine LoadPeriodically();

    static bool IsAvailable(AdType type);
    static void Show(AdType type, const std::string& placementId);
    static void LoadRewarded();
    static void LoadInterstitial();
    /// Unless there is no need: the card, no service, a load under way or an ad ready.
    static void Load(AdKind kind, const std::optional<std::string>& ad, bool& loading);
    void HookAds();
    static void OnLoaded(AdKind kind);
    static void OnLoadFailed(AdKind kind, const std::string& error);
    static void OnDisplayed(AdKind kind, const std::string& placement);
    static void OnDisplayFailed(AdKind kind, const std::string& error);
    static void OnRewarded(const std::string& placement);
    static void OnClosed(AdKind kind, const std::string& placement);
    static void OnImpression(const AdImpression& impression);
    static void Notify(const std::function<void(IAdEventsReceiver&)>& call);
    static void Dispose();

    int retryCount = 0;
    float currentDelay = 0;
    std::vector<AdKind> adFormats{AdKind::Rewarded, AdKind::Interstitial};
    bool isLive = false;

    static inline Ref<AdManager> s_instance;
    static inline InitializationState initializationState = InitializationState::Initializing;
    /// The ad unit of each kind, once the service has started; the service keeps the ads themselves.
    static inline std::optional<std::string> interstitialAd;
    static inline std::optional<std::string> rewardedAd;
    static inline std::vector<Ref<IAdEventsReceiver>> adListeners;
    static inline bool hasNoAdsCard = false;
    static inline bool isLoadingIS = false;
    static inline bool isLoadingRV = false;
    static inline bool adWillBeDisplayed = false;
    /// The placement of the last request, for answers that come without one.
    static inline std::string placementToShowSafety;
    /// The shown rewarded ad has already been answered, by its reward or its failure.
    static inline bool rewardedAnswered = true;
};

}  // namespace rm
