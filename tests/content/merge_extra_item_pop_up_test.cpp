/*
 * Pushes the extra-item pop-up and calls its ad handlers directly, so no ad has to be shown. The
 * two callbacks given with the request count its answers, watched or cancelled, and the tests
 * check that one request gets one answer. The count of ads watched is kept in the device's
 * preferences and decides whether the no-ads card appears the next time the pop-up opens.
 */
#include <gmock/gmock.h>

#include "content/gameplay/merge_extra_item_pop_up.h"
#include "content/privileges/no_ads_card_panel.h"
#include "content/reveals_fixture.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "platform/preferences.h"
#include "profile/player_information.h"
#include "ui/popups/merge_extra_item_pop_up_screen.h"

namespace rm {
namespace {

using Screen = MergeExtraItemPopUpScreen;

/// The pop-up on the menu's layers, with a player whose privilege cards are unlocked.
class MergeExtraItemPopUpTest : public RevealsTest {
protected:
    MergeExtraItemPopUpTest() {
        privilegeCards.featureID = "privilege_cards";
        privilegeCards.enabled = true;
        PlayerInformation::playerFeatureUnlocked["privilege_cards"] = true;
    }

    // The returned reference is to the pop-up pushed last and is good only until that pop-up
    // closes.
    Screen& Show() {
        popUps.RequestPush(
            &popUp, Screen::InfoParams{.adRequestOptions = {.Primary = AdType::Interstitial, .AllowFallback = true},
                                       .OnWatchedAd = [this] { ++watched; },
                                       .OnCancel = [this] { ++cancelled; }});
        RunFor(0.5);
        return popUpController->contentRoot->Children().back()->Get<Screen>();
    }
    void TapBeside() {
        // Pointer works in window positions, so the canvas point, which lies outside the panel, is
        // converted first.
        const Vec2 point = rm::Screen::CanvasToWindow({60, 200});
        Pointer::Down(1, point);
        Pointer::Up(1, point);
        RunFor(0.5);
    }

    FeatureUnlockAfterStage privilegeCards{"privilege_cards"};
    // The builder runs when the pop-up is pushed, by which time the constructor body has set up
    // privilegeCards.
    Template popUp{"merge extra item",
                   [this](Builder root) { BuildMergeExtraItemPopUp(root, popUps, toasts, privilegeCards); }};
    int watched = 0;
    int cancelled = 0;
};

TEST_F(MergeExtraItemPopUpTest, OnlyItsOwnAdLetsTheItemBeUsedAndTheNoAdsCardShowsAfterTheFirst) {
    const auto panelHeight = [](const Screen& shown) { return shown.Object().FindChild("panel")->Layout().Size().y; };
    Screen& first = Show();
    EXPECT_FALSE(first.privilegeCardNoAdsContextual->IsActiveSelf()) << "no ad watched here yet";
    const float withoutCard = panelHeight(first);
    EXPECT_EQ(first.adRequestOptions.Primary, AdType::Interstitial);
    first.OnAdDisplaySuccess("sleep_tent");
    first.OnAdDisplayFailed();
    RunFrames();
    EXPECT_EQ(popUpController->Count(), 1) << "another placement's ad and a failed one leave it open";
    EXPECT_EQ(toastsShown, std::vector<std::string>{"sys_toast_ad_notavailable"});
    // The second call stands for a late repeat of the same ad and must not run OnWatchedAd again.
    first.OnAdDisplaySuccess(Screen::AD_PLACEMENT);
    first.OnAdDisplaySuccess(Screen::AD_PLACEMENT);
    RunFor(0.5);
    EXPECT_EQ(popUpController->Count(), 0);
    EXPECT_EQ(watched, 1) << "one answer for one request";

    // Reading the preferences afresh shows that the count was stored and not just held in memory.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt(Screen::EXTRA_ITEMS_AD_WATCHED_KEY), 1) << "kept on the device";
    Screen& second = Show();
    EXPECT_TRUE(second.privilegeCardNoAdsContextual->IsActiveSelf());
    EXPECT_GE(panelHeight(second) - withoutCard, noAdsCardSize.y)
        << "without the card the panel closes up, its button under the text rather than under a gap";
    // A free pass answers the request like an ad, so watched goes from 1 to 2, but the stored
    // count stays at 1.
    second.OnAdFreePass(Screen::AD_PLACEMENT);
    RunFor(0.5);
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(Preferences::GetInt(Screen::EXTRA_ITEMS_AD_WATCHED_KEY), 1) << "the no-ads card's pass is no ad";
}

// Two openings closed in two ways give two cancels, and neither lets the item be used.
TEST_F(MergeExtraItemPopUpTest, TheBackgroundAndTheCloseButtonCancel) {
    Show();
    TapBeside();
    EXPECT_EQ(popUpController->Count(), 0);
    Show();
    Tap("panel/close");
    RunFor(0.5);
    EXPECT_EQ(popUpController->Count(), 0);
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(watched, 0);
}

}  // namespace
}  // namespace rm
