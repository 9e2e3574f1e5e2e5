/*
 * Drives two implementations of the ads interface: one that shows a card on the desktop and holds
 * the game while it is up, and one that answers as a script tells it. Listeners turn each event
 * into a short line of text, and tests compare the whole list, so a missing, extra or misplaced
 * event fails. Answers come in a later frame and not from inside the call, so tests run frames
 * between asking and checking. Most tests start from ads that are initialised and loaded, with the
 * list emptied.
 */
#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/device/ad_card.h"
#include "engine/device/desktop_ads.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const char* NameOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

/// Writes down every answer of the installed ads, in order.
class AdsTest : public EngineTest {
protected:
    // Returns the concrete type it was given, so tests can go on to use members such as Skip or
    // script. The error texts are dropped, which leaves their wording free to change.
    template <class Form>
    Form& Listen(Form& ads) {
        ads.onInitialized.Add(this, [this] { heard.push_back("initialized"); });
        ads.onInitializationFailed.Add(this, [this](const std::string&) { heard.push_back("initialization failed"); });
        ads.onLoaded.Add(this, [this](AdKind kind) { heard.push_back(fmt::format("loaded {}", NameOf(kind))); });
        ads.onLoadFailed.Add(this, [this](AdKind kind, const std::string&) {
            heard.push_back(fmt::format("load failed {}", NameOf(kind)));
        });
        ads.onDisplayed.Add(this, [this](AdKind kind, const std::string& placement) {
            heard.push_back(fmt::format("displayed {} {}", NameOf(kind), placement));
        });
        ads.onDisplayFailed.Add(this, [this](AdKind kind, const std::string& placement) {
            heard.push_back(fmt::format("display failed {} {}", NameOf(kind), placement));
        });
        ads.onImpression.Add(this, [this](const AdImpression& impression) {
            // Tells whether a revenue was given at all. The tests here expect plain "impression",
            // so neither implementation reports one.
            heard.push_back(impression.revenue ? "impression with revenue" : "impression");
        });
        ads.onRewarded.Add(this, [this](const std::string& placement) { heard.push_back("rewarded " + placement); });
        ads.onClosed.Add(this, [this](AdKind kind, const std::string& placement) {
            heard.push_back(fmt::format("closed {} {}", NameOf(kind), placement));
        });
        return ads;
    }

    // Initialising has to be answered before the loads, since a load asked for earlier fails. The
    // list is cleared last, so a test sees only the events it causes itself.
    template <class Form>
    Form& LoadedAds() {
        auto& ads = Listen(Device::Install<Form>());
        ads.Initialize("key");
        RunFrames();
        ads.Load(AdKind::Rewarded);
        ads.Load(AdKind::Interstitial);
        RunFor(1);
        heard.clear();
        return ads;
    }

    // Some tests change the time scale, and each installs its own ads. Both are put back here,
    // while heard still exists for any listener that is called.
    ~AdsTest() override {
        Time::SetScale(1);
        Device::Restore<Ads>();
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, DesktopLoadsAnswerInTheNextFrameWhileTheGameIsPaused) {
    // With game time stopped, answers can arrive only if they depend on frames and not on scaled
    // time.
    Time::SetScale(0);
    auto& ads = Listen(Device::Install<DesktopAds>());
    ads.Load(AdKind::Rewarded);  // Before initialising.
    ads.Initialize("key");
    RunFrames();
    ads.Load(AdKind::Interstitial);
    // Asked for twice, but the list below holds a single "loaded interstitial": a load already
    // under way is not answered again.
    ads.Load(AdKind::Interstitial);
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("load failed rewarded", "initialized", "loaded interstitial"));
    EXPECT_TRUE(ads.IsReady(AdKind::Interstitial));
}

TEST_F(AdsTest, DesktopRewardedAdHoldsTheGameThreeSecondsThenRewardsBeforeClosing) {
    auto& ads = LoadedAds<DesktopAds>();
    // A scale other than 1, so the last check can tell restoring the earlier value from simply
    // setting it to 1.
    Time::SetScale(1.5f);
    ads.Show(AdKind::Rewarded, "sleep_tent");
    RunFrames();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(Time::Scale(), 0);
    // An ad is used up by being shown and needs a new load before the next show.
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded));

    // Stops with up to 0.2 seconds of the hold left. The countdown rounds up, so it reads "1" and
    // not "0". The hold runs on although the time scale is 0.
    RunFor(DesktopAds::holdSeconds - 0.2);
    EXPECT_THAT(heard, ElementsAre("displayed rewarded sleep_tent", "impression"));
    EXPECT_GT(ads.SecondsLeft(), 0);
    EXPECT_EQ(Scenes::FindFirst<AdCard>()->countdown->Content(), "1");

    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("displayed rewarded sleep_tent", "impression", "rewarded sleep_tent",
                                   "closed rewarded sleep_tent"));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(Scenes::FindFirst<AdCard>());
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(AdsTest, DesktopRewardedAdSkippedEarnsNothingAndInterstitialsCannotBeSkipped) {
    auto& ads = LoadedAds<DesktopAds>();
    ads.Show(AdKind::Rewarded, "battle_free_reroll");
    ads.Skip();  // Before it is displayed: the close may not come first.
    EXPECT_TRUE(ads.IsShowing());
    RunFrames();
    const auto card = Scenes::FindFirst<AdCard>();
    ASSERT_TRUE(card);
    card->skipButton->Get<Button>().onClick.Raise();
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(Time::Scale(), 1);
    // Runs for the whole hold after the skip, so a reward or a second close that came late would
    // turn up in the list.
    RunFor(DesktopAds::holdSeconds);
    EXPECT_THAT(heard, ElementsAre("displayed rewarded battle_free_reroll", "impression",
                                   "closed rewarded battle_free_reroll"));

    EXPECT_FALSE(Scenes::FindFirst<AdCard>());

    heard.clear();
    ads.Show(AdKind::Interstitial, "stage_end");
    RunFrames();
    EXPECT_FALSE(Scenes::FindFirst<AdCard>()->skipButton->IsActiveInHierarchy());
    // Called directly because the button is inactive. The call must be ignored for this kind, and
    // the ad closes only when its hold is over.
    ads.Skip();
    EXPECT_TRUE(ads.IsShowing());
    RunFor(DesktopAds::holdSeconds);
    EXPECT_THAT(heard, ElementsAre("displayed interstitial stage_end", "impression", "closed interstitial stage_end"));
}

TEST_F(AdsTest, TheDesktopCardTakesEveryTapAndItsSkipButtonEndsTheAd) {
    Screen::SetWindow({1080, 1920});
    int gameTaps = 0;
    Builder game(SceneObject::Create("game"));
    game.Size({1, 1}).Add<Canvas>();
    // The game's button covers the whole canvas, so it counts every tap that gets through the
    // card.
    Builder play = game.Box("play").Stretch();
    play.Add<Image>();
    play.Add<Button>().onClick.Add(this, [&] { ++gameTaps; });
    const auto tap = [&](Vec2 canvasPoint) {
        Pointer::Down(1, Screen::CanvasToWindow(canvasPoint));
        Pointer::Up(1, Screen::CanvasToWindow(canvasPoint));
        RunFrames();
    };
    const Vec2 middle{540, 960};
    // Must lie on the card's skip button. If the button is moved, this point has to follow.
    const Vec2 skip{540, 310};

    auto& ads = LoadedAds<DesktopAds>();
    ads.Show(AdKind::Rewarded, "merge_bubbleitem");
    RunFrames();
    tap(middle);
    EXPECT_EQ(gameTaps, 0);
    tap(skip);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_THAT(heard,
                ElementsAre("displayed rewarded merge_bubbleitem", "impression", "closed rewarded merge_bubbleitem"));
    // The same point that counted nothing under the card counts now, which proves that the card
    // had been taking the tap.
    tap(middle);
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdsTest, DesktopShowFailsWithoutAReadyAdOrWhileAnotherShows) {
    auto& ads = LoadedAds<DesktopAds>();
    ads.Show(AdKind::Rewarded, "first");
    // Fails only because the first ad is showing: LoadedAds has loaded this kind as well.
    ads.Show(AdKind::Interstitial, "second");
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("displayed rewarded first", "impression", "display failed interstitial second"));
    RunFor(DesktopAds::holdSeconds);

    heard.clear();
    // The first show used up the rewarded ad and nothing has loaded another, so this fails
    // although no ad is showing.
    ads.Show(AdKind::Rewarded, "used up");
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("display failed rewarded used up"));
}

TEST_F(AdsTest, ScriptedAdsAnswerAsTheScriptSays) {
    const std::pair<ScriptedAds::Ending, std::vector<std::string>> endings[] = {
        {ScriptedAds::Ending::Watched, {"displayed rewarded p", "impression", "rewarded p", "closed rewarded p"}},
        {ScriptedAds::Ending::Skipped, {"displayed rewarded p", "impression", "closed rewarded p"}},
        {ScriptedAds::Ending::DisplayFails, {"display failed rewarded p"}},
    };
    for (const auto& [ending, expected] : endings) {
        // Each round installs new scripted ads, so placementsShown starts empty. It lists a
        // placement that was asked for even when its display failed.
        auto& ads = LoadedAds<ScriptedAds>();
        ads.script.ending = ending;
        ads.Show(AdKind::Rewarded, "p");
        EXPECT_THAT(heard, IsEmpty());  // Never from inside the call.
        RunFrames();
        EXPECT_EQ(heard, expected);
        EXPECT_THAT(ads.placementsShown, ElementsAre("p"));
    }
}

// The queue holds two endings for three shows. "a" is skipped, "b" fails to display, and "c" falls
// back on the script's own ending.
TEST_F(AdsTest, ScriptedEndingsQueuedForTheNextShowsComeFirst) {
    auto& ads = LoadedAds<ScriptedAds>();
    ads.nextEndings = {ScriptedAds::Ending::Skipped, ScriptedAds::Ending::DisplayFails};
    for (const char* placement : {"a", "b", "c"}) {
        // Loads again in each round, because a show uses up the ad.
        ads.Load(AdKind::Interstitial);
        RunFrames();
        ads.Show(AdKind::Interstitial, placement);
        RunFrames();
    }
    EXPECT_THAT(heard,
                ElementsAre("loaded interstitial", "displayed interstitial a", "impression", "closed interstitial a",
                            "loaded interstitial", "display failed interstitial b", "loaded interstitial",
                            "displayed interstitial c", "impression", "closed interstitial c"));
}

TEST_F(AdsTest, ScriptedAdsCanRefuseToStartOrToLoad) {
    auto& ads = Listen(Device::Install<ScriptedAds>());
    // Set before Initialize, which is the first call to depend on it.
    ads.script = {.initializes = false, .loads = false};
    ads.Initialize("key");
    ads.Load(AdKind::Interstitial);
    RunFrames();
    ads.Show(AdKind::Interstitial, "p");
    RunFrames();
    EXPECT_THAT(heard,
                ElementsAre("initialization failed", "load failed interstitial", "display failed interstitial p"));
    // Attempts are counted even when the script makes them fail.
    EXPECT_EQ(ads.initializations, 1);
    EXPECT_THAT(ads.loadsAsked, ElementsAre(AdKind::Interstitial));
}

}  // namespace
}  // namespace rm
