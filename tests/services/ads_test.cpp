#include "engine/text/text.h"
#include "engine/time/time.h"
#include "platform/ad_mediation.h"
#include "platform/analytics_platform.h"
#include "platform/asset_files.h"
#include "services/ads/ad_manager.h"
#include "services/ads/no_ads_card_purchase_localize_text.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// An ad whose answers the test gives.
class ScriptedAd final : public AdMediation::Ad {
public:
    using Ad::Ad;
    int loads = 0;
    std::vector<std::string> shown;

    void Load() override { ++loads; }
    void Show(std::string_view placement) override { shown.emplace_back(placement); }
    void SetReady(bool value) { ready = value; }
    void Loaded() {
        ready = true;
        callbacks.loaded();
    }
};

/// An ad service that answers only when the test says so.
class ScriptedMediation final : public AdMediation {
public:
    std::vector<std::string> starts;
    std::vector<std::string> units;
    ScriptedAd* rewarded = nullptr;
    ScriptedAd* interstitial = nullptr;
    bool reachable = true;

    void Initialize(std::string_view appKey, std::string_view, const std::vector<Format>&) override {
        starts.emplace_back(appKey);
    }
    std::unique_ptr<Ad> CreateAd(Format format, std::string_view unitId) override {
        units.emplace_back(unitId);
        auto ad = std::make_unique<ScriptedAd>(format, std::string(unitId));
        (format == Format::Rewarded ? rewarded : interstitial) = ad.get();
        return ad;
    }
    bool IsNetworkReachable() const override { return reachable; }
};

class RecordingAnalytics final : public AnalyticsPlatform {
public:
    std::vector<std::pair<std::string, std::vector<Parameter>>> events;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        events.emplace_back(std::string(name), parameters);
    }
};

/// Writes down what it hears, by name.
class Listener final : public Component, public IAdEventsReceiver {
public:
    std::vector<std::string>* heard = nullptr;
    std::string name;

    void OnAdFreePassPurchased() override { Hear("purchased"); }
    void OnAdFreePass(const std::string& placement) override { Hear("free pass " + placement); }
    void OnAdDisplaySuccess(const std::string& placement) override { Hear("success " + placement); }
    void OnAdDisplayFailed() override { Hear("failed"); }
    void OnAdLoaded() override { Hear("loaded"); }
    void OnAdLoadFailed() override { Hear("load failed"); }

private:
    void Hear(const std::string& what) { heard->push_back(name.empty() ? what : name + ": " + what); }
};

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
        auto service = std::make_unique<ScriptedMediation>();
        mediation = service.get();
        AdMediation::Use(std::move(service));
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        AnalyticsPlatform::Use(std::move(recorder));
        AdManager::dependencies = {};
        AdManager::dependencies.profileAndStoreReady = [this] { return profileReady; };
        AdManager::dependencies.ownsNoAdsCard = [this] { return ownsCard; };
        AdManager::dependencies.currentStageId = [this] { return stage; };
    }
    ~AdsTest() override {
        if (manager) Destroy(manager->Object());
        for (const Ref<Listener>& listener : listeners) {
            AdManager::UnregisterAdListener(listener);
            if (listener) Destroy(listener->Object());
        }
        RunFrames();
        AdMediation::Use(nullptr);
        AnalyticsPlatform::Use(nullptr);
        AdManager::dependencies = {};
    }

    void StartManager() {
        manager = SceneObject::Create("ads").Add<AdManager>();
        RunFrames();
    }
    /// Started, with a rewarded ad loaded.
    void StartWithAds() {
        StartManager();
        mediation->callbacks.initialized();
        mediation->rewarded->Loaded();
    }
    Listener& AddListener(std::string name = "") {
        Listener& listener = SceneObject::Create("listener " + name).Add<Listener>();
        listener.heard = &heard;
        listener.name = std::move(name);
        AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(&listener));
        listeners.emplace_back(listener);
        return listener;
    }

    ScriptedMediation* mediation;
    RecordingAnalytics* analytics;
    Ref<AdManager> manager;
    bool profileReady = true;
    bool ownsCard = false;
    int stage = 2;
    std::vector<std::string> heard;
    std::vector<Ref<Listener>> listeners;
    const AdRequestOptions rewardedOnly{AdType::Rewarded, false};
    const AdRequestOptions rewardedOrAny{AdType::Rewarded, true};
};

TEST_F(AdsTest, StartsOnceThePlayerIsLoadedWithTheShippedRegistration) {
    profileReady = false;
    StartManager();
    RunFrames(3);
    EXPECT_TRUE(mediation->starts.empty());
    profileReady = true;
    RunFrames();
    EXPECT_THAT(mediation->starts, ElementsAre("9f3e0b8d4"));
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Initializing);

    mediation->callbacks.initialized();
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Successful);
    EXPECT_THAT(mediation->units, ElementsAre("r8kt2nw6y3bfxme1", "p2wk7ma9fj4tnx6e"));
    EXPECT_EQ(mediation->rewarded->loads, 1);
    EXPECT_TRUE(AdManager::LoadingAd());
}

TEST_F(AdsTest, RetriesAFailedStartAfterGrowingDelaysThenStartsTheSeriesAgain) {
    StartManager();
    std::vector<double> delays;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const std::size_t before = mediation->starts.size();
        mediation->callbacks.initializationFailed({508, "no fill"});
        EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Failed);
        double waited = 0;
        while (mediation->starts.size() == before && waited < 40) {
            RunFor(0.25);
            waited += 0.25;
        }
        delays.push_back(waited);
    }
    EXPECT_THAT(delays, ElementsAre(1, 2, 4, 8, 16, 2, 1));
}

TEST_F(AdsTest, TheNoAdsCardAnswersEveryRequestAtOnceWithoutAnAd) {
    ownsCard = true;
    StartManager();
    EXPECT_TRUE(mediation->starts.empty());
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Successful);
    for (const AdRequestOptions options :
         {AdRequestOptions{AdType::Rewarded, false}, AdRequestOptions{AdType::Interstitial, false}}) {
        EXPECT_TRUE(AdManager::IsVideoAvailable(options));
    }

    SceneObject& button = SceneObject::Create("sleep button");
    button.SetActive(false);
    auto& watch = button.Add<RewardedVideoAdComponent>();
    watch.placementId = "sleep_tent";
    int watched = 0;
    watch.OnAdWatched.Add(this, [&] { ++watched; });
    button.SetActive(true);
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);

    AddListener();
    watch.WatchAd();
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(heard, ElementsAre("free pass sleep_tent"));
    EXPECT_EQ(AdManager::GetAdSpriteText(), "<sprite=32>");
}

TEST_F(AdsTest, FallsBackToTheOtherKindOnlyWhenAllowed) {
    StartManager();
    mediation->callbacks.initialized();
    mediation->interstitial->SetReady(true);
    EXPECT_FALSE(AdManager::IsVideoAvailable(rewardedOnly));
    AdManager::ShowAd(rewardedOnly, "battle_speed_up");
    EXPECT_TRUE(mediation->interstitial->shown.empty());
    EXPECT_FALSE(AdManager::AdWillBeDisplayed());

    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOrAny));
    AdManager::ShowAd(rewardedOrAny, "battle_speed_up");
    EXPECT_THAT(mediation->interstitial->shown, ElementsAre("battle_speed_up"));
    EXPECT_TRUE(AdManager::AdWillBeDisplayed());

    AddListener();
    mediation->interstitial->SetReady(false);
    mediation->interstitial->callbacks.closed("");  // No placement reported: the requested one.
    EXPECT_THAT(heard, ElementsAre("success battle_speed_up"));
    EXPECT_FALSE(AdManager::AdWillBeDisplayed());
    EXPECT_EQ(mediation->interstitial->loads, 1);
}

TEST_F(AdsTest, TellsTheLastRegisteredReceiverFirstAndEachOnce) {
    StartWithAds();
    Listener& first = AddListener("A");
    AddListener("B");
    AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(&first));
    mediation->rewarded->callbacks.loadFailed({1, "timeout"});
    EXPECT_THAT(heard, ElementsAre("B: load failed", "A: load failed"));
    EXPECT_FALSE(AdManager::LoadingAd());
}

TEST_F(AdsTest, ARewardedAdClosedBeforeItsRewardCountsAsFailed) {
    StartWithAds();
    AddListener();
    AdManager::ShowAd(rewardedOnly, "merge_bubbleitem");
    mediation->rewarded->callbacks.displayed("merge_bubbleitem");
    mediation->rewarded->SetReady(false);
    mediation->rewarded->callbacks.closed("merge_bubbleitem");
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(mediation->rewarded->loads, 2);  // Closing loads the next.

    heard.clear();
    mediation->rewarded->Loaded();
    AdManager::ShowAd(rewardedOnly, "sleep_tent");
    mediation->rewarded->SetReady(false);
    mediation->rewarded->callbacks.rewarded("");
    mediation->rewarded->callbacks.closed("");
    EXPECT_THAT(heard, ElementsAre("loaded", "success sleep_tent"));
}

TEST_F(AdsTest, ReportsPaidImpressionsFromTheSecondStageOn) {
    StartWithAds();
    AdMediation::Impression paid{"moor network", "rewarded_main", "Rewarded Video", 0.012};
    AdMediation::Impression unpaid{"moor network", "rewarded_main", "Rewarded Video", std::nullopt};
    stage = 1;
    mediation->callbacks.impression(&paid);
    stage = 2;
    mediation->callbacks.impression(&unpaid);
    mediation->callbacks.impression(nullptr);
    EXPECT_TRUE(analytics->events.empty());

    mediation->callbacks.impression(&paid);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "ad_impression");
    std::vector<std::string> names;
    for (const auto& parameter : analytics->events[0].second) names.push_back(parameter.name);
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"));
    EXPECT_EQ(std::get<std::string>(analytics->events[0].second[1].value), "moor network");
    EXPECT_EQ(std::get<std::string>(analytics->events[0].second[4].value), "USD");
    EXPECT_EQ(std::get<double>(analytics->events[0].second[5].value), 0.012);
}

TEST_F(AdsTest, LoadsEveryTenSecondsOfRealTimeButNotUnderALoadingScreen) {
    bool loading = false;
    AdManager::dependencies.loadingScreenIsLoading = [&] { return loading; };
    StartManager();
    mediation->callbacks.initialized();
    mediation->rewarded->Loaded();
    Time::SetScale(0);
    RunFor(19.5);
    EXPECT_EQ(mediation->interstitial->loads, 0);
    RunFor(1);
    EXPECT_EQ(mediation->interstitial->loads, 1);  // The rewarded ad is ready, so the interstitial loads.

    mediation->interstitial->callbacks.loadFailed({2, "no fill"});
    loading = true;
    RunFor(15);
    EXPECT_EQ(mediation->interstitial->loads, 1);
    loading = false;
    RunFrames(2);
    EXPECT_EQ(mediation->interstitial->loads, 2);
    Time::SetScale(1);
}

TEST_F(AdsTest, ACardBoughtWhileRunningEndsTheAds) {
    StartWithAds();
    SceneObject& label = SceneObject::Create("label");
    Text& text = label.Add<Text>();
    label.Add<NoAdsCardPurchaseLocalizeText>().text = text;
    AddListener();
    int raised = 0;
    AdManager::OnPurchasedAdCard.Add(this, [&] { ++raised; });

    AdManager::OnNoAdsCardPurchased();
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(heard, ElementsAre("purchased"));
    EXPECT_EQ(text.Content(), "<sprite=32>");
    EXPECT_TRUE(AdManager::IsVideoAvailable({AdType::Interstitial, false}));
    EXPECT_FALSE(AdManager::LoadingAd());

    // The old ad's late answers change nothing.
    heard.clear();
    mediation->rewarded->callbacks.loaded();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsTest, AWatchButtonFollowsTheAdsState) {
    StartManager();
    mediation->callbacks.initializationFailed({1, "offline"});
    SceneObject& button = SceneObject::Create("revive button");
    SceneObject& spinner = SceneObject::Create("spinner", button);
    SceneObject& greyed = SceneObject::Create("greyed", button);
    button.SetActive(false);
    auto& watch = button.Add<RewardedVideoAdComponent>();
    watch.loadingDisplay = spinner;
    watch.unavailableDisplay = greyed;
    button.SetActive(true);
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::UNAVAILABLE);
    EXPECT_TRUE(greyed.IsActiveSelf());
    EXPECT_FALSE(spinner.IsActiveSelf());

    watch.OnAdLoaded();
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);
    button.SetActive(false);
    RunFor(2);  // The retry starts the service while the button is away.
    mediation->callbacks.initialized();
    mediation->rewarded->Loaded();
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);
    button.SetActive(true);
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);
}

TEST_F(AdsTest, ASecondManagerLeavesTheLiveOneAlone) {
    StartWithAds();
    SceneObject& second = SceneObject::Create("ads again");
    second.Add<AdManager>();
    RunFrames();
    EXPECT_TRUE(manager);
    EXPECT_EQ(mediation->starts.size(), 1u);
    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOnly));
}

}  // namespace
}  // namespace rm
