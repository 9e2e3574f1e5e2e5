/*
 * Follows a run to its different endings: giving up, winning, reviving, being refused by the back
 * end and leaving from the pause. The tests act mostly through taps on the fixture's screens, then
 * compare what is shown with the run's state, the back end's balance and the exits written down.
 * Waiting matters between steps, since pop-ups and the end screen animate and a tap must hit the
 * topmost graphic. Ads are steered through the scripted service, whose answers take a few frames.
 */
#include <gmock/gmock.h>

#include "content/run_screens_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "profile/player_information.h"
#include "run/end/stage_end_run_main.h"
#include "run/run_exits.h"
#include "run/stage_run_result.h"
#include "runui/pause_ui.h"
#include "runui/revive_pop_up_screen.h"
#include "runui/stage_over_ui.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using testing::ElementsAre;

/// The end screen's two steps, its stamps and its buttons, with room to spare.
constexpr double endScreenSeconds = 4;
// Covers a pop-up's opening or closing, so that the next tap reaches its buttons or the screen
// behind it.
constexpr double popUpSeconds = 0.5;

class RunEndingTest : public RunScreensTest {
protected:
    const Text& Label(const std::string& path) const { return Find(path).Get<Text>(); }
    void WinTheRun() {
        // The outcome must be set before the calculation, which takes it as given.
        endRun->SetIsVictory(true);
        endRun->CalculateEndRun();
        RunFor(endScreenSeconds);
    }
};

TEST_F(RunEndingTest, AFallenHeroWhoGivesUpSeesTheRunsLootDoubledByAnAdAndGoesHome) {
    coins.SetValue(250);
    kills.SetValue(12345);
    // Balances are compared with this reading, so the test does not depend on what a new player
    // starts with.
    const int before = BackendBalance("SC");
    HeroFalls();
    ASSERT_EQ(PopUpsOpen(), 1) << "The revive is offered";
    RunFor(popUpSeconds);
    Tap("buttons/skip");
    RunFor(popUpSeconds);
    EXPECT_EQ(PopUpsOpen(), 0);
    ASSERT_TRUE(endRun->HasEnded()) << "Giving up ends the run in defeat";
    EXPECT_FALSE(endRun->IsVictory());

    RunFor(endScreenSeconds);
    EXPECT_EQ(Label("stage_over/chapter").Content(), "Chapter 1");
    // The count is grouped by thousands and followed by an inline sprite tag, which is part of the
    // text's content.
    EXPECT_EQ(Label("stage_over/kills/count").Content(), "12,345<sprite=15>");
    EXPECT_EQ(screens->stageOver.CurrentAnimation(), StageOverUI::loseStep2);
    EXPECT_TRUE(Showing("buttons/double"));
    EXPECT_TRUE(Showing("buttons/home"));
    EXPECT_EQ(BackendBalance("SC"), before + 250);

    Tap("buttons/double");
    // The ad needs a few frames to play and report its ending before the second grant is made.
    RunFrames(3);
    // The ad adds the run's 250 once more, so the total gain is 500 and not 750.
    EXPECT_EQ(BackendBalance("SC"), before + 500) << "The ad grants the loot again";
    EXPECT_EQ(StageRunResult::Data->grantResult.virtualCurrencies.At("SC"), 500) << "What the menu will mirror";
    EXPECT_FALSE(Showing("buttons/double"));
    // Rows whose quantity has turned cyan are the doubled ones; coins were the only loot, so there
    // must be exactly one.
    int doubledRows = 0;
    screens->stageOver.rewardGrantSummary->ForeachRollDisplayed([&](const RollDisplay&, ModularSceneObject& slot) {
        if (slot.GetModule<GOModuleText>("qty")->text->color == Color(0, 1, 1, 1)) ++doubledRows;
    });
    EXPECT_EQ(doubledRows, 1);

    Tap("buttons/home");
    EXPECT_THAT(exits, ElementsAre("menu"));
}

TEST_F(RunEndingTest, AWinWithoutLootShowsOnlyTheWayHome) {
    WinTheRun();
    EXPECT_TRUE(Showing("stage_over/victory")) << "Stamped by the win clip";
    // The animation stops at its first step because the second one presents loot, and here there
    // is none.
    EXPECT_EQ(screens->stageOver.CurrentAnimation(), StageOverUI::winStep1) << "No loot step";
    EXPECT_FALSE(Showing("stage_over/loot"));
    EXPECT_FALSE(Showing("buttons/double"));
    EXPECT_TRUE(Showing("buttons/home"));
    // The end screen must hand input back once its animation is done, or the home button could not
    // be pressed.
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
}

TEST_F(RunEndingTest, TheReviveIsOfferedOnceAndNeverAfterTheRunHasEnded) {
    HeroFalls();
    RunFor(popUpSeconds);
    Tap("buttons/watch");
    RunFrames(3);
    EXPECT_EQ(heroGotUp, 1);
    EXPECT_EQ(PopUpsOpen(), 0);
    EXPECT_FALSE(endRun->HasEnded());

    // The first offer was used up by the revive, so this fall goes straight to the defeat without
    // a pop-up.
    HeroFalls();
    EXPECT_EQ(PopUpsOpen(), 0) << "A second fall ends the run at once";
    EXPECT_TRUE(endRun->HasEnded());
}

TEST_F(RunEndingTest, AFallAfterTheLastEventEndedTheRunChangesNothing) {
    // The run is already won when the fall is reported, and the late report must neither offer a
    // revive nor turn the victory into a defeat.
    WinTheRun();
    HeroFalls();
    EXPECT_EQ(PopUpsOpen(), 0);
    EXPECT_TRUE(endRun->IsVictory());
    EXPECT_TRUE(StageRunResult::Data->victory);
}

TEST_F(RunEndingTest, ASkippedOrMissingAdGivesTheCountdownBackInsteadOfHangingTheRevive) {
    HeroFalls();
    // Kept across both attempts: the same pop-up must survive the failed ads, as its countdown is
    // read from it afterwards.
    auto& revive = TopPopUp().Get<RevivePopUpScreen>();
    RunFor(popUpSeconds);
    // The ad that is ready ends skipped, and no other loads after it.
    ads.nextEndings.push_back(ScriptedAds::Ending::Skipped);
    // An ad was already loaded when the fixture started, so the first tap still has one to show;
    // this setting bites on the load that follows it.
    ads.script.loads = false;
    Tap("buttons/watch");
    // The countdown stands still while the ad is up, so watching does not cost the player the
    // offer.
    EXPECT_TRUE(revive.IsPaused());
    RunFrames(3);
    EXPECT_FALSE(revive.IsPaused()) << "The skipped ad hands the countdown back";
    EXPECT_TRUE(revive.canvas->IsEnabled());
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_EQ(heroGotUp, 0);

    // Nothing loaded: the button must not hold the countdown for an ad that will never come.
    Tap("buttons/watch");
    EXPECT_FALSE(revive.IsPaused());
    // A full countdown is more than what is left, so the run must have ended by now if the clock
    // is really running again.
    RunFor(RevivePopUpScreen::countdownSeconds);
    EXPECT_TRUE(endRun->HasEnded()) << "The countdown ran out";
}

TEST_F(RunEndingTest, TheReviveCountsDownWholeSecondsWithATickAtEachAndIgnoresTapsBeside) {
    HeroFalls();
    const Text& seconds = Find("ring/seconds").Get<Text>();
    RunFrames(2);
    EXPECT_EQ(seconds.Content(), "5") << "Still five just after the first tick";
    // The waits add up to about 1.1, 4.3 and 5.3 seconds. The label rounds up, so they read 4,
    // then 1, and the last lies past the five seconds and ends the run.
    RunFor(1.1);
    EXPECT_EQ(seconds.Content(), "4");
    TapBeside();
    EXPECT_EQ(PopUpsOpen(), 1) << "A tap beside it does nothing";
    RunFor(3.2);
    EXPECT_EQ(seconds.Content(), "1");
    EXPECT_FALSE(endRun->HasEnded());
    RunFor(1);
    EXPECT_TRUE(endRun->HasEnded());
}

TEST_F(RunEndingTest, ARunTheBackEndRefusedShowsNoLootAndStartsTheGameAgainFromHome) {
    drops.grantResult = RewardSystem::GrantResult{};
    // An item the back end does not know makes it refuse the grant as a whole, so the 40 coins are
    // not shown either.
    drops.grantResult->items["no_such_item"] = 1;
    coins.SetValue(40);
    WinTheRun();
    // Declares the logged error as expected, so that it does not fail the test.
    ExpectError("no_such_item");
    EXPECT_EQ(endRun->GetSyncRunStatus(), SyncRunStatus::FAIL);
    EXPECT_TRUE(screens->stageOver.RollDisplays().empty());
    EXPECT_FALSE(Showing("buttons/double"));
    Tap("buttons/home");
    EXPECT_THAT(exits, ElementsAre("splash"));
}

TEST_F(RunEndingTest, PausingHoldsTheRunAndResumingReturnsToTheSpeedUp) {
    PlayerInformation::battleSpeedUpState.multiplier = 2;
    // The speed is set both in the saved state and on the clock; pausing puts the clock at 0, and
    // resuming has to bring back 2 rather than 1.
    Time::SetScale(2);
    Tap("run/start");  // The start screen covers the whole run until the player sets off.
    Tap("gameplay/pause");
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(screens->pause.IsPaused());
    EXPECT_FALSE(Showing("panel/leave")) << "The first stage cannot be left";
    Tap("panel/resume");
    EXPECT_FALSE(screens->pause.IsPaused());
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
}

TEST_F(RunEndingTest, LeavingFromThePauseScreenAsksThenAbandonsTheRunWithNothing) {
    // A result is stored beforehand so that its absence at the end proves that leaving cleared it.
    StageRunResult::SetResult({}, {});
    PlayerInformation::playerStageProgress.stageId = 1;
    Tap("run/start");
    Tap("gameplay/pause");
    Tap("panel/leave");
    RunFor(popUpSeconds);
    ASSERT_EQ(PopUpsOpen(), 1);
    // Staying closes only the question: the pause screen is still up, and its leave button can be
    // tapped again below.
    Tap("buttons/stay");
    RunFor(popUpSeconds);
    EXPECT_TRUE(exits.empty());
    Tap("panel/leave");
    RunFor(popUpSeconds);
    // Simulates another screen change in progress. The confirmed leave is dropped rather than kept
    // for later, so the player has to ask again once loading is over.
    RunExits::IsLoading = [] { return true; };
    Tap("buttons/leave");
    EXPECT_TRUE(exits.empty()) << "Not while another screen change runs";
    RunExits::IsLoading = [] { return false; };
    Tap("panel/leave");
    RunFor(popUpSeconds);
    Tap("buttons/leave");
    EXPECT_THAT(exits, ElementsAre("menu"));
    EXPECT_FALSE(StageRunResult::HasResult());
    // The run is abandoned without being calculated, which is why no reward is granted.
    EXPECT_FALSE(endRun->HasEnded()) << "Leaving pays nothing";
}

}  // namespace
}  // namespace rm
