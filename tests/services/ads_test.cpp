/*
 * Runs the ad manager against scripted ad, analytics and device services and checks when it
 * starts, loads, shows and reports ads, and how owning the no-ads card replaces all of that. The
 * fixture also supplies the manager's outside questions, such as whether the profile is ready,
 * from plain fields that a test may change at any moment. Service answers arrive over frames, so
 * most tests act, run frames and then read what the scripted services recorded or the listeners
 * heard. The widgets that follow the ads' state are tested against the same manager.
 */
#include "engine/canvas/image.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/device/scripted_analytics.h"
#include "engine/device/scripted_services.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/widgets/custom_button.h"
#include "platform/asset_files.h"
#include "services/ads/ad_manager.h"
#include "services/ads/no_ads_card_purchase_localize_custom_button.h"
#include "services/ads/no_ads_card_purchase_localize_string_event.h"
#include "services/ads/no_ads_card_purchase_localize_text.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using Ending = ScriptedAds::Ending;

/// Writes down what it hears, by name.
class Listener final : public Component, public IAdEventsReceiver {
public:
    // Shared by all listeners of a test, so one list keeps the order between them. It must be set
    // before the first event, since `Hear` uses it unchecked.
    std::vector<std::string>* heard = nullptr;
    std::string name;

    void OnAdFreePassPurchased() override { Hear("purchased"); }
    void OnAdFreePass(const std::string& placement) override { Hear("free pass " + placement); }
    void OnAdDisplaySuccess(const std::string& placement) override { Hear("success " + placement); }
    void OnAdDisplayFailed() override { Hear("failed"); }
    void OnAdLoaded() override { Hear("loaded"); }
    void OnAdLoadFailed() override { Hear("load failed"); }

private:
    // A listener named "A" writes "A: load failed", an unnamed one just "load failed".
    void Hear(const std::string& what) { heard->push_back(name.empty() ? what : name + ": " + what); }
};

// Each dependency reads a field of the fixture when it is called, so assigning `ownsCard` or
// `stage` in a test changes the manager's next answer.
class AdsTest : public EngineTest {
protected:
    AdsTest()
        : ads(Device::Install<ScriptedAds>()),
          analytics(Device::Install<ScriptedAnalytics>()),
          services(Device::Install<ScriptedServices>()) {
        // Three steps up from this source file is the folder that holds both `tests` and `assets`,
        // so the texts load whatever the working directory is.
        AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
        AdManager::dependencies = {};
        AdManager::dependencies.profileAndStoreReady = [this] { return profileReady; };
        AdManager::dependencies.ownsNoAdsCard = [this] { return ownsCard; };
        AdManager::dependencies.currentStageId = [this] { return stage; };
        AdManager::dependencies.loadingScreenIsLoading = [this] { return loadingScreen; };
    }
    // The manager and listeners go first, and the frames after `Destroy` let them finish while the
    // scripted services are still installed. The time scale is reset because one test stops it.
    // The dependencies are cleared last, as their lambdas point into this fixture.
    ~AdsTest() override {
        if (manager) Destroy(manager->Object());
        for (const Ref<Listener>& listener : listeners) {
            AdManager::UnregisterAdListener(listener);
            if (listener) Destroy(listener->Object());
        }
        RunFrames();
        Time::SetScale(1);
        Device::Restore<Ads>();
        Device::Restore<Analytics>();
        Device::Restore<DeviceServices>();
        AdManager::dependencies = {};
    }

    /// Started, with the first rewarded ad loaded.
    void StartManager() {
        manager = SceneObject::Create("ads").Add<AdManager>();
        // Enough frames for the request to initialise, its answer and the first load to follow one
        // another.
        RunFrames(3);
    }
    /// A watch-ad button whose label starts as the ad glyph.
    static CustomButton& WatchButton() {
        SceneObject& object = SceneObject::Create("watch button");
        // Off until its parts are connected, so that the localizing component finds its button and
        // the old glyph when it wakes.
        object.SetActive(false);
        CustomButton& button = object.Add<CustomButton>();
        button.targetImage = object.Add<Image>();
        button.mainText = SceneObject::Create("label", object).Add<Text>();
        button.SetText("<sprite=0>");
        object.Add<NoAdsCardPurchaseLocalizeCustomButton>().button = button;
        object.SetActive(true);
        return button;
    }
    Listener& AddListener(std::string name = "") {
        Listener& listener = SceneObject::Create("listener " + name).Add<Listener>();
        listener.heard = &heard;
        listener.name = std::move(name);
        AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(&listener));
        listeners.emplace_back(listener);
        return listener;
    }

    ScriptedAds& ads;
    ScriptedAnalytics& analytics;
    ScriptedServices& services;
    Ref<AdManager> manager;
    bool profileReady = true;
    bool ownsCard = false;
    bool loadingScreen = false;
    int stage = 2;
    std::vector<std::string> heard;
    std::vector<Ref<Listener>> listeners;
    // The second value says whether the other kind of ad may stand in when the wanted one is not
    // ready.
    const AdRequestOptions rewardedOnly{AdType::Rewarded, false};
    const AdRequestOptions rewardedOrAny{AdType::Rewarded, true};
};

TEST_F(AdsTest, StartsOnceThePlayerIsLoadedAndLoadsARewardedAd) {
    // An unready profile holds back even the first call to the ad service. The manager keeps
    // asking, so a single frame after the profile is ready is enough.
    profileReady = false;
    StartManager();
    EXPECT_EQ(ads.initializations, 0);
    profileReady = true;
    RunFrames();
    EXPECT_EQ(ads.initializations, 1);
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Initializing);

    RunFrames(2);
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Successful);
    EXPECT_THAT(ads.loadsAsked, ElementsAre(AdKind::Rewarded));
    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOnly));
    EXPECT_FALSE(AdManager::LoadingAd());
}

TEST_F(AdsTest, RetriesAFailedStartAfterGrowingDelaysThenStartsTheSeriesAgain) {
    ads.script.initializes = false;
    StartManager();
    std::vector<double> delays;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const int before = ads.initializations;
        int frames = 0;
        // The cap of 2400 frames ends the wait if no retry ever comes, so that a broken one fails
        // the test and does not hang it.
        while (ads.initializations == before && frames < 60 * 40) {
            RunFrames();
            ++frames;
        }
        delays.push_back(frames * frameSeconds);
    }
    // Each retry also waits the frame in which the failure is answered.
    const double expected[] = {1, 2, 4, 8, 16, 2, 1};
    // Counting begins only after the frames of `StartManager`, so the first delay comes out
    // slightly short. The tolerance absorbs that.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(delays[i], expected[i], 0.05) << i;
}

TEST_F(AdsTest, TheNoAdsCardAnswersEveryRequestAtOnceWithoutAnAd) {
    // Owned before the manager starts, so the ad service is never initialised. The state still
    // reads as successful and every kind as available, which lets callers go on without a special
    // case.
    ownsCard = true;
    StartManager();
    EXPECT_EQ(ads.initializations, 0);
    EXPECT_EQ(AdManager::GetInitializationState(), InitializationState::Successful);
    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOnly));
    EXPECT_TRUE(AdManager::IsVideoAvailable({AdType::Interstitial, false}));

    SceneObject& button = SceneObject::Create("sleep button");
    // Inactive while its placement and handler are set, so its first look at the ads' state
    // happens when it is switched on.
    button.SetActive(false);
    auto& watch = button.Add<RewardedVideoAdComponent>();
    watch.placementId = "sleep_tent";
    int watched = 0;
    watch.OnAdWatched.Add(this, [&] { ++watched; });
    button.SetActive(true);
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);

    AddListener();
    watch.WatchAd();
    // No frame runs after `WatchAd`: the reward and the listeners' "free pass" both come within
    // the call, and the service is asked to show nothing.
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(heard, ElementsAre("free pass sleep_tent"));
    EXPECT_TRUE(ads.placementsShown.empty());
    EXPECT_EQ(AdManager::GetAdSpriteText(), "<sprite=32>");
}

TEST_F(AdsTest, FallsBackToTheOtherKindOnlyWhenAllowed) {
    // The manager's own rewarded load fails under this setting. The interstitial is then loaded by
    // hand with loading allowed again, which leaves that kind as the only one ready.
    ads.script.loads = false;
    StartManager();
    ads.script.loads = true;
    ads.Load(AdKind::Interstitial);
    RunFrames();
    EXPECT_FALSE(AdManager::IsVideoAvailable(rewardedOnly));
    AdManager::ShowAd(rewardedOnly, "battle_speed_up");
    EXPECT_TRUE(ads.placementsShown.empty());

    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOrAny));
    AdManager::ShowAd(rewardedOrAny, "battle_speed_up");
    EXPECT_THAT(ads.placementsShown, ElementsAre("battle_speed_up"));
    EXPECT_TRUE(AdManager::AdWillBeDisplayed());

    // Joins after `ShowAd` but before the frame that brings the ad's ending, so it hears the
    // success and none of the earlier loading news.
    AddListener();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("success battle_speed_up"));
    EXPECT_FALSE(AdManager::AdWillBeDisplayed());
    EXPECT_EQ(ads.loadsAsked.back(), AdKind::Interstitial);  // Its close loads the next.
}

TEST_F(AdsTest, TellsTheLastRegisteredReceiverFirstAndEachOnce) {
    ads.script.loads = false;
    Listener& first = AddListener("A");
    AddListener("B");
    // Registering A again neither tells it twice nor moves it to the front: B, the last new one,
    // still hears first.
    AdManager::RegisterAdListener(Ref<IAdEventsReceiver>(&first));
    StartManager();
    EXPECT_THAT(heard, ElementsAre("B: load failed", "A: load failed"));
    EXPECT_FALSE(AdManager::LoadingAd());
}

TEST_F(AdsTest, ARewardedAdClosedBeforeItsRewardCountsAsFailed) {
    StartManager();
    AddListener();
    // Scripts the ending of the next ad only. The later one ends by default, with its reward.
    ads.nextEndings = {Ending::Skipped};
    AdManager::ShowAd(rewardedOnly, "merge_bubbleitem");
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(ads.loadsAsked.size(), 2u);  // Closing loads the next.

    heard.clear();
    // The load asked for at the close needs this frame to finish. Its "loaded" lands in the
    // freshly cleared list, ahead of the success.
    RunFrames();
    AdManager::ShowAd(rewardedOnly, "sleep_tent");
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("loaded", "success sleep_tent"));
}

TEST_F(AdsTest, ReportsPaidImpressionsFromTheSecondStageOn) {
    StartManager();
    const AdImpression paid{AdKind::Rewarded, "sleep_tent", "moor network", "rewarded_main", 0.012, "moor_video"};
    const AdImpression unpaid{AdKind::Rewarded, "sleep_tent", "moor network", "rewarded_main", std::nullopt, ""};
    // Each of the two impressions breaks one condition only: the first is paid but comes in stage
    // 1, the second comes in stage 2 but has no revenue. Neither may be reported.
    stage = 1;
    ads.onImpression.Raise(paid);
    stage = 2;
    ads.onImpression.Raise(unpaid);
    EXPECT_TRUE(analytics.events.empty());

    ads.onImpression.Raise(paid);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "ad_impression");
    // The format is the impression's own last text, "moor_video", and not its `AdKind`. The
    // currency is no part of the impression and is always expected as USD.
    EXPECT_THAT(analytics.events[0].parameters,
                ElementsAre(AnalyticsParameter{"ad_platform", std::string("ravelmoor_ads")},
                            AnalyticsParameter{"ad_source", std::string("moor network")},
                            AnalyticsParameter{"ad_unit_name", std::string("rewarded_main")},
                            AnalyticsParameter{"ad_format", std::string("moor_video")},
                            AnalyticsParameter{"currency", std::string("USD")}, AnalyticsParameter{"value", 0.012}));
}

TEST_F(AdsTest, LoadsEveryTenSecondsOfRealTimeButNotUnderALoadingScreenOrOffline) {
    ads.script.loads = false;
    StartManager();
    // Game time stands still from here on, so any further load shows that the wait is counted in
    // real time.
    Time::SetScale(0);
    RunFor(19.5);
    loadingScreen = true;
    RunFor(1);
    EXPECT_THAT(ads.loadsAsked, ElementsAre(AdKind::Rewarded));
    // A load that falls due under the loading screen is put off, not dropped: it comes within two
    // frames of the screen going away.
    loadingScreen = false;
    RunFrames(2);
    // One load a tick, the rewarded one first.
    EXPECT_THAT(ads.loadsAsked, ElementsAre(AdKind::Rewarded, AdKind::Rewarded));

    // Longer than one period without a connection adds no load. Once the device is reachable
    // again, ten seconds add exactly one.
    services.reachable = false;
    RunFor(10.5);
    EXPECT_EQ(ads.loadsAsked.size(), 2u);
    services.reachable = true;
    RunFor(10);
    EXPECT_EQ(ads.loadsAsked.size(), 3u);
}

TEST_F(AdsTest, ACardBoughtWhileRunningEndsTheAds) {
    Localization::Load();
    StartManager();
    SceneObject& label = SceneObject::Create("label");
    Text& text = label.Add<Text>();
    label.Add<NoAdsCardPurchaseLocalizeText>().text = text;
    SceneObject& message = SceneObject::Create("message");
    Text& messageText = message.Add<Text>();
    message.SetActive(false);
    auto& localized = message.Add<NoAdsCardPurchaseLocalizeStringEvent>();
    localized.text = messageText;
    localized.table = "System";
    localized.entryKey = "sys_error_generic";
    // Names the argument that carries the ad glyph. It is filled into the message as given until
    // the card is bought, and afterwards the message is written again with the card's glyph.
    localized.smartKey = "error";
    localized.arguments["error"] = "<sprite=0>";
    message.SetActive(true);
    EXPECT_EQ(messageText.Content(), "The moor got in the way. Please try again. (Error <sprite=0>)");
    CustomButton& watch = WatchButton();
    AddListener();
    int raised = 0;
    AdManager::OnPurchasedAdCard.Add(this, [&] { ++raised; });

    // No frame runs between the purchase and the checks, so the event, the listeners and every
    // label must be served inside this call.
    AdManager::OnNoAdsCardPurchased();
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(heard, ElementsAre("purchased"));
    EXPECT_EQ(text.Content(), "<sprite=32>");
    EXPECT_EQ(messageText.Content(), "The moor got in the way. Please try again. (Error <sprite=32>)");
    EXPECT_EQ(watch.CurrentText(), "<sprite=32>");
    // This button wakes after the purchase and has missed its event, so it must ask for the card
    // itself when it is switched on.
    EXPECT_EQ(WatchButton().CurrentText(), "<sprite=32>") << "a button made once the card is owned";
    EXPECT_TRUE(AdManager::IsVideoAvailable({AdType::Interstitial, false}));

    // The service's later answers reach nobody.
    heard.clear();
    // An answer to a load asked for before the purchase may still arrive, and must not be passed
    // on to the listeners.
    ads.onLoaded.Raise(AdKind::Rewarded);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsTest, AWatchButtonFollowsTheAdsState) {
    ads.script.initializes = false;
    StartManager();
    SceneObject& button = SceneObject::Create("revive button");
    SceneObject& spinner = SceneObject::Create("spinner", button);
    SceneObject& greyed = SceneObject::Create("greyed", button);
    button.SetActive(false);
    auto& watch = button.Add<RewardedVideoAdComponent>();
    watch.loadingDisplay = spinner;
    watch.unavailableDisplay = greyed;
    button.SetActive(true);
    // With the service not started there is nothing to wait for, so the greyed display shows and
    // not the spinner.
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::UNAVAILABLE);
    EXPECT_TRUE(greyed.IsActiveSelf());
    EXPECT_FALSE(spinner.IsActiveSelf());

    // An inactive button can miss what happens meanwhile, so it has to read the current state on
    // waking. The 1.5 s cover the first retry, due after about one second.
    button.SetActive(false);
    ads.script.initializes = true;
    RunFor(1.5);  // The retry starts the service and loads while the button is away.
    button.SetActive(true);
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::AVAILABLE);
    // Called directly, in place of a real failure. The button goes to loading, not to unavailable,
    // although an ad was ready a moment ago.
    watch.OnAdDisplayFailed();
    EXPECT_EQ(watch.CurrentState(), RewardedVideoAdComponent::AdState::LOADING);
    EXPECT_TRUE(spinner.IsActiveSelf());
}

TEST_F(AdsTest, ASecondManagerLeavesTheLiveOneAlone) {
    StartManager();
    SceneObject& second = SceneObject::Create("ads again");
    // A duplicate must neither replace the running manager nor initialise the service again: the
    // count stays at one and the loaded ad stays available.
    second.Add<AdManager>();
    RunFrames(3);
    EXPECT_TRUE(manager);
    EXPECT_EQ(ads.initializations, 1);
    EXPECT_TRUE(AdManager::IsVideoAvailable(rewardedOnly));
}

}  // namespace
}  // namespace rm
