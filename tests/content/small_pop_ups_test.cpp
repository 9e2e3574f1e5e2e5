/*
 * Checks when the small pop-ups may be closed, and what closing them sets off: credits for a grant
 * summary, a callback for a confirmation or a speed-up, the next queue entry for a tutorial page.
 * Templates made by the fixture are pushed on the popUps channel, time runs until the pop-up has
 * settled, and a tap on a button or beside the panel follows. Open() then tells whether it closed.
 * The last test takes a picture of each pop-up in turn, using the same builders.
 */
#include <gmock/gmock.h>

#include "content/reveals/small_pop_ups.h"
#include "content/reveals_fixture.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "foundation/sequential_action_executor.h"
#include "profile/player_information.h"
#include "ui/popups/backpack_tutorial_pop_up_screen.h"
#include "ui/popups/battle_speed_up_pop_up_screen.h"
#include "ui/popups/confirm_pop_up_screen.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/tutorial_grand_prix_info_pop_up_screen.h"

namespace rm {
namespace {

/// The pop-ups' delays, the stamping of a few rewards and the show animation, with room to spare.
constexpr double settleSeconds = 1.5;

template <class Layers>
class PopUpsFixture : public Layers {
protected:
    PopUpsFixture() {
        // The id is the key under which tests unlock the feature in playerFeatureUnlocked. Being
        // enabled is not enough: the speed-up still hides no_ads until that entry is set.
        privilegeCards.featureID = "privilege_cards";
        privilegeCards.enabled = true;
    }

    const Template* Make(const std::string& name, std::function<void(Builder)> build) {
        // The list owns the template; the channel is handed only its address.
        return &this->templates.emplace_back(name, std::move(build));
    }
    const Template* Grants() {
        return Make("grants", [this](Builder root) { BuildItemGrantedSummaryPopUp(root, this->popUps); });
    }
    const Template* Confirm() {
        return Make("confirm", [this](Builder root) {
            BuildConfirmPopUp(root, this->popUps, "sys_confirm_title", "sys_confirm_message");
        });
    }
    const Template* SpeedUp() {
        return Make("speed_up", [this](Builder root) {
            BuildBattleSpeedUpPopUp(root, this->popUps, this->toasts, privilegeCards);
        });
    }
    template <class Screen>
    Screen& Top() const {
        // The newest pop-up is the last child of the content root. At least one must be open,
        // since back() on an empty list is undefined.
        return this->popUpController->contentRoot->Children().back()->template Get<Screen>();
    }
    /// A tap on the dimmed screen beside the panel.
    void TapBeside() {
        // Given in canvas units and converted, so that the tap lands on the same spot of the
        // layout at any window size.
        const Vec2 point = Screen::CanvasToWindow({60, 200});
        Pointer::Down(1, point);
        Pointer::Up(1, point);
        this->RunFrames();
    }
    int Open() const { return this->popUpController->Count(); }

    FeatureUnlockAfterStage privilegeCards{"privilege_cards"};
};

using SmallPopUpsTest = PopUpsFixture<RevealsTest>;

RewardSystem::GrantResult GemsAndEnergy() {
    RewardSystem::GrantResult grant;
    grant.virtualCurrencies.Add("HC", 50);
    grant.energies.Add("EN", 5);
    return grant;
}

TEST_F(SmallPopUpsTest, AGrantSummaryCreditsAsItsStampsEndAndClosesOnlyThen) {
    const int energy = Energy();
    const auto grant = GemsAndEnergy();
    // Credits the back end alone. The client stays 50 gems behind until the summary's stamps end.
    Grant(grant);
    // The header the gains fly to is hidden behind the pop-up: each gain brings it down for as long as it flies.
    std::vector<float> headerSeconds;
    PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, [&headerSeconds](int, const PlayerCurrencyInfo::Add& add) {
        headerSeconds.push_back(add.animationHeaderVisibleSeconds);
    });
    PlayerEnergyInfo::OnRechargeEnergyValue.Add(this, [&headerSeconds](int, const PlayerEnergyInfo::Recharge& add) {
        headerSeconds.push_back(add.animationHeaderVisibleSeconds);
    });
    popUps.RequestPush(Grants(), ItemGrantedSummaryPopUpScreeen::InfoParams{grant});
    // Long enough for the pop-up to be up, too short for the rewards to have finished stamping.
    RunFor(0.35);
    TapBeside();
    EXPECT_EQ(Open(), 1) << "a tap while the rewards stamp in is ignored";
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC") - 50);
    RunFor(settleSeconds);
    // The handlers write to a local vector through a reference, so they are taken off the shared
    // events before the test returns.
    PlayerCurrencyInfo::OnAddCurrencyValue.Remove(this);
    PlayerEnergyInfo::OnRechargeEnergyValue.Remove(this);
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
    EXPECT_EQ(Energy(), energy + 5) << "energy passes the maximum";
    EXPECT_THAT(headerSeconds, testing::Each(testing::Ge(1.5f))) << "the gems and energy fly to a header gone again";
    // Needed beside the line above, because Each also holds for an empty vector. The two are one
    // gain of gems and one of energy.
    EXPECT_EQ(headerSeconds.size(), 2u);
    EXPECT_TRUE(Showing("guide"));
    TapBeside();
    RunFrames();
    EXPECT_EQ(Open(), 0);
    // Closing must not credit again what the stamps have already credited.
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
    EXPECT_EQ(Energy(), energy + 5);
}

TEST_F(SmallPopUpsTest, AGrantSummaryClosedBeforeItsStampsCreditsOnce) {
    const int energy = Energy();
    const auto grant = GemsAndEnergy();
    Grant(grant);
    popUps.RequestPush(Grants(), ItemGrantedSummaryPopUpScreeen::InfoParams{grant});
    // Closes before any stamp has ended, so the credit has to come from the closing. The wait that
    // follows would show a late stamp paying a second time.
    RunFor(0.1);
    popUps.RequestPopAll();
    RunFor(settleSeconds);
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
    EXPECT_EQ(Energy(), energy + 5);
}

TEST_F(SmallPopUpsTest, AGrantSummaryWithNothingToStampCanStillBeClosed) {
    popUps.RequestPush(Grants(), ItemGrantedSummaryPopUpScreeen::InfoParams{});
    RunFor(settleSeconds);
    // With no rewards there is no last stamp to wait for, yet the guide must appear and the tap
    // must work.
    EXPECT_TRUE(Showing("guide"));
    TapBeside();
    RunFrames();
    EXPECT_EQ(Open(), 0);
}

TEST_F(SmallPopUpsTest, OnlyConfirmingRunsTheResult) {
    int results = 0;
    const auto params = ConfirmPopUpScreen::InfoParams{.OnResult = [&] { ++results; }};
    // All four ways close the pop-up, and the single result at the end belongs to "yes".
    for (const char* way : {"background", "no", "close", "yes"}) {
        popUps.RequestPush(Confirm(), params);
        RunFor(0.5);
        // Made into a string first, because comparing two char pointers would compare addresses
        // and not text.
        if (std::string(way) == "background") {
            TapBeside();
        } else {
            Tap(way);
        }
        RunFrames();
        EXPECT_EQ(Open(), 0) << way;
    }
    EXPECT_EQ(results, 1);
}

TEST_F(SmallPopUpsTest, TheSpeedUpClosesForItsOwnAdOnly) {
    int watched = 0, cancelled = 0;
    const auto params =
        BattleSpeedUpPopUpScreen::InfoParams{.OnWatchedAd = [&] { ++watched; }, .OnCancel = [&] { ++cancelled; }};
    popUps.RequestPush(SpeedUp(), params);
    RunFor(0.5);
    EXPECT_FALSE(Showing("no_ads")) << "privilege cards are locked";
    Tap("watch");
    EXPECT_EQ(toastsShown, std::vector<std::string>{"sys_toast_ad_notavailable"}) << "no ad is ready";
    // Fetched while the pop-up is on top and last used for the call that closes it.
    auto& screen = Top<BattleSpeedUpPopUpScreen>();
    // A success for another placement reaches the screen too, and must neither close it nor count
    // as watched.
    screen.OnAdDisplaySuccess("sleep_tent");
    RunFrames();
    EXPECT_EQ(Open(), 1);
    screen.OnAdDisplaySuccess(BattleSpeedUpPopUpScreen::AD_PLACEMENT);
    RunFrames();
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(watched, 1);

    // Set before the second push, so the same template now comes up with its no_ads button.
    PlayerInformation::playerFeatureUnlocked["privilege_cards"] = true;
    popUps.RequestPush(SpeedUp(), params);
    RunFor(0.5);
    EXPECT_TRUE(Showing("no_ads"));
    TapBeside();
    RunFrames();
    EXPECT_EQ(Open(), 0);
    // Closing by a tap beside the panel counts as a cancel, while the earlier close through the ad
    // did not.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(watched, 1);
}

TEST_F(SmallPopUpsTest, TheBackpackLessonClosesOnlyOnceItHasPlayed) {
    const Template* lesson = Make("backpack", [this](Builder root) { BuildBackpackTutorialPopUp(root, popUps); });
    // "Tap to continue" is read on the panel, so a tap there closes it as well as one beside it.
    for (const bool onThePanel : {false, true}) {
        SCOPED_TRACE(onThePanel ? "on the panel" : "beside it");
        popUps.RequestPush(lesson);
        RunFor(1);
        TapBeside();
        EXPECT_EQ(Open(), 1);
        // Makes 2.5 seconds in all: after 1 second the tap was ignored, now the lesson has played.
        RunFor(1.5);
        EXPECT_TRUE(Top<BackpackTutorialPopUpScreen>().CanDismiss());
        EXPECT_TRUE(Showing("guide"));
        if (onThePanel) {
            Tap("panel");
        } else {
            TapBeside();
        }
        RunFrames();
        EXPECT_EQ(Open(), 0);
    }
}

// The id is taken by value, because a coroutine can run on after the caller's temporaries are
// gone; a reference would dangle.
Routine ShowsInfo(PopUpChannelSO* popUps, const Template* info, std::string id) {
    popUps->RequestPush(info, TutorialGrandPrixInfoPopUpScreen::InfoParams{std::move(id)});
    // Leaves the entry open after the push. The queue goes on only when the page reports this id
    // as it closes.
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

TEST_F(SmallPopUpsTest, ATutorialPageLetsTheQueueGoOnAsItCloses) {
    const Template* info = Make("info", [this](Builder root) { BuildTutorialInfoPopUp(root, popUps); });
    std::vector<std::string> completed;
    SequentialActionExecutor::OnCompleteExecutingFunction.Add(this,
                                                              [&](const std::string& id) { completed.push_back(id); });
    // The id given here is the one the page carries, so that closing it completes this very entry.
    SequentialActionExecutor::TryExecute(ShowsInfo(&popUps, info, "tutorial_info"), 1, "tutorial_info");
    RunFor(1);  // The queue gathers its requests first.
    ASSERT_EQ(Open(), 1);
    Tap("ok");
    RunFrames();
    EXPECT_EQ(completed, std::vector<std::string>{"tutorial_info"});

    // Pushed directly and not through the executor, so the queue has no entry that this page could
    // complete.
    popUps.RequestPush(info, TutorialGrandPrixInfoPopUpScreen::InfoParams{});
    RunFor(0.5);
    Tap("ok");
    RunFrames();
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(completed.size(), 1u) << "one shown without an entry completes none";
}

class SmallPopUpPictureTest : public PopUpsFixture<RevealsPictureTest> {};

TEST_P(SmallPopUpPictureTest, EachSmallPopUp) {
    RewardSystem::GrantResult grant = GemsAndEnergy();
    grant.virtualCurrencies.Add("SC", 750);
    grant.items.Add("blueprint_gloves", 12);
    grant.items.Add("gloves_climbing_t3", 1);
    Grant(grant);
    // Parameters differ in type from pop-up to pop-up, so they travel as std::any; an empty one
    // goes to those that take none.
    const std::vector<std::pair<std::string, std::pair<const Template*, std::any>>> shown{
        {"pop_up_grants", {Grants(), ItemGrantedSummaryPopUpScreeen::InfoParams{grant}}},
        {"pop_up_confirm", {Confirm(), ConfirmPopUpScreen::InfoParams{}}},
        {"pop_up_drop_rates",
         {Make("drop_rates", [this](Builder root) { BuildDropRatePopUp(root, popUps); }), std::any{}}},
        {"pop_up_backpack_lesson",
         {Make("backpack", [this](Builder root) { BuildBackpackTutorialPopUp(root, popUps); }), std::any{}}},
        {"pop_up_aim_lesson",
         {Make("aim", [this](Builder root) { BuildBattleAimTutorialPopUp(root, popUps); }), std::any{}}},
        {"pop_up_tutorial_page",
         {Make("info", [this](Builder root) { BuildTutorialInfoPopUp(root, popUps); }),
          TutorialGrandPrixInfoPopUpScreen::InfoParams{}}},
        {"pop_up_speed_up", {SpeedUp(), BattleSpeedUpPopUpScreen::InfoParams{}}},
    };
    // Unlocked before the pushes so that the speed-up is pictured with its no_ads button.
    PlayerInformation::playerFeatureUnlocked["privilege_cards"] = true;
    for (const auto& [name, push] : shown) {
        popUps.RequestPush(push.first, push.second);
        // As long as the backpack lesson needs to play out, so its picture shows the finished
        // state.
        RunFor(2.5);
        Picture(name);
        // Clears the pop-up without a tap, so the loop needs no knowledge of how each one is
        // dismissed.
        popUps.RequestPopAll();
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallPopUpPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
