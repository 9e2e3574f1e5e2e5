/*
 * Drives a whole battle panel, built over the fixture's fakes, through the end of the merge phase,
 * the look of the roll button, the battle progress bar and failed ads. The tests act on the panel
 * directly, let frames pass so that its tweens can advance, then read the result from the panel,
 * the fake backpack and the fake coin counter. Two listeners carry events back to the tests: one
 * notes that the confirm animation finished, the other collects the keys of pushed toasts.
 */
#include "runui/battle_event_ui.h"

#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/render/sprite.h"
#include "foundation/widgets/custom_button.h"
#include "merge/active_merge_item.h"
#include "runui/battle_panel_fixture.h"
#include "services/ads/ad_manager.h"

namespace rm::battle_panel {
namespace {

class BattleEventUITest : public BattlePanelTest {
protected:
    // The panel has to be loaded before its event can be listened to, as LoadPanel is what fills
    // the panel reference.
    BattleEventUITest() {
        LoadPanel();
        panel->OnMergePhaseConfirmAnimationComplete.Add(this, [this] { confirmed = true; });
        toasts.OnRequestPushToast.Add(this, [this](const std::string& key, const std::any&) { told.push_back(key); });
    }
    // The toast channel belongs to the base fixture and outlives told. The base destructor still
    // runs frames, so the listener that captures this must be gone by then.
    ~BattleEventUITest() override { toasts.OnRequestPushToast.Remove(this); }

    void Stage(bool lockedByAd) {
        backpack->InstantiateToStagingArea({.mergeItemTemplate = &shotgun, .position = 0, .lockedByAD = lockedByAd});
    }

    /// Seconds from the battle button to the fight, to a frame.
    double SecondsToConfirm() {
        panel->CompleteMergePhase();
        double seconds = 0;
        // The ten-second cap ends the loop if the event never comes, and the test that expects
        // less than 1.7 seconds then fails instead of hanging.
        while (!confirmed && seconds < 10) {
            RunFrames();
            seconds += frameSeconds;
        }
        return seconds;
    }

    Template shotgun{"shotgun", [](Builder root) { root.Size({136, 136}).Add<ActiveMergeItem>(); }};
    bool confirmed = false;
    std::vector<std::string> told;
};

TEST_F(BattleEventUITest, ConfirmingWithOnlyLockedOffersDropsThemAtOnceAndSellsNothing) {
    Stage(true);
    Stage(true);
    const double seconds = SecondsToConfirm();
    EXPECT_TRUE(backpack->items.empty());
    EXPECT_TRUE(coins->flights.empty());
    EXPECT_LT(seconds, 1.7);
    EXPECT_TRUE(told.empty()) << "nothing was sold";
}

TEST_F(BattleEventUITest, ConfirmingSellsWhatIsLeftUnlockedAndDropsTheRest) {
    Stage(false);
    Stage(true);
    Stage(false);
    const double seconds = SecondsToConfirm();
    // One flight is expected for each unlocked item, not one summed flight: the row unlocked,
    // locked, unlocked gives two entries of the tier-one price. The fake counter banks each at
    // once, so runCoins holds twice that price.
    EXPECT_EQ(coins->flights, (std::vector{ActiveMergeItem::tierOneSellPrice, ActiveMergeItem::tierOneSellPrice}));
    EXPECT_EQ(runCoins.Value(), 2 * ActiveMergeItem::tierOneSellPrice);
    EXPECT_TRUE(backpack->items.empty());
    EXPECT_GT(seconds, BattleEventUI::sellWaitSeconds + 1.4);
    EXPECT_FALSE(backpack->open);
    EXPECT_TRUE(panel->battleItemsActivationUI->Object().IsActiveSelf());
    EXPECT_EQ(told, std::vector<std::string>{std::string(BattleEventUI::soldToast)}) << "once, for the whole row";
}

TEST_F(BattleEventUITest, TheRollButtonShowsWhatTheNextRollCosts) {
    const struct {
        bool deny;
        bool ad;
        const char* background;
    } cases[] = {{false, false, "ui/button_green"}, {true, false, "ui/button_grey"}, {false, true, "ui/button_blue"}};
    // The cases share one panel and run in order. The ad case follows the denied one, so its
    // expected denyClick of false also shows that turning to an ad roll lifts the earlier denial.
    for (const auto& [deny, ad, background] : cases) {
        if (ad) {
            panel->SetupRollAdButton("Reroll", "<color=green>2</color>/2", nullptr);
        } else {
            panel->SetupRollButton("Reroll", "15", nullptr, deny);
        }
        CustomButton& roll = panel->RollButton();
        // Sprites are compared by address, which relies on Sprite::Get giving the same object for
        // the same name.
        EXPECT_EQ(roll.targetImage->sprite, &Sprite::Get(background)) << background;
        EXPECT_EQ(roll.denyClick, deny) << background;
        EXPECT_EQ(panel->rollWatchAd, ad) << background;
        // The ad roll keeps the sparkle of the button it turned from.
        if (!ad) EXPECT_EQ(panel->rollButtonFX->IsActiveSelf(), !deny) << background;
        EXPECT_TRUE(roll.Object().IsActiveSelf());
    }
}

TEST_F(BattleEventUITest, TheAdRollTurnsInOnceAndTheBattleButtonCutsItShort) {
    panel->SetupRollButton("Reroll", "15", nullptr, true);
    // The button stays unpressable while it turns. The ad flag is set within the first 0.3
    // seconds, and by 0.9 seconds the button is pressable again and back at its normal scale.
    panel->FirstTimeSetupRollAdButton("Reroll", "2/2", nullptr);
    CustomButton& roll = panel->RollButton();
    EXPECT_FALSE(roll.interactable);
    RunFor(0.3);
    EXPECT_TRUE(panel->rollWatchAd);
    RunFor(0.6);
    EXPECT_TRUE(roll.interactable);
    EXPECT_NEAR(roll.Object().LocalScale().x, 1, 1e-3);

    // This second turn is stopped 0.1 seconds in, while the sequence is still running.
    // CompleteMergePhase must end it and put the scale back to exactly 1, or the button would keep
    // a half-animated size.
    panel->FirstTimeSetupRollAdButton("Reroll", "1/2", nullptr);
    RunFor(0.1);
    panel->CompleteMergePhase();
    EXPECT_FALSE(panel->firstTimeShowAdRollSeq.IsActive());
    EXPECT_EQ(roll.Object().LocalScale(), Vec3(1));
    EXPECT_FALSE(roll.Object().IsActiveSelf());
}

TEST_F(BattleEventUITest, TheProgressBarShowsTheShareBeaten) {
    panel->HideBattleProgress();
    panel->DOShowBattleProgress(0.5f);
    // Runs slightly longer than the half-second tween, so the bar has reached its final position
    // and can be compared exactly.
    RunFor(0.6);
    EXPECT_EQ(panel->battleProgressRT->AnchoredPosition().y, BattleEventUI::progressShownY);
    // The argument is the share still left to beat, while the fill shows the share beaten: 1 -
    // 0.25 = 0.75.
    panel->UpdateBattleProgress(0.25f);
    EXPECT_FLOAT_EQ(panel->battleProgressFillImage->fillAmount, 0.75f);
}

TEST_F(BattleEventUITest, OnlyAnAdRollThatFailsIsThePanelsToReport) {
    // The scripted ads are installed before the AdManager is created, and its static dependencies
    // are reset so that nothing set earlier carries over.
    ScriptedAds& ads = Device::Install<ScriptedAds>();
    AdManager::dependencies = {};
    SceneObject::Create("ads").Add<AdManager>();
    // The panel hears ads from its first battle on, and then for the whole run: the tent's and the merchant's too.
    panel->Object().SetActive(true);
    RunFrames(3);
    std::vector<std::string> shown;
    toasts.OnRequestPushToast.Add(this, [&shown](const std::string& key, const std::any&) { shown.push_back(key); });

    // A failure that arrives when the panel has not started an ad roll belongs to some other
    // offer, so no toast may follow.
    panel->OnAdDisplayFailed();
    EXPECT_TRUE(shown.empty());

    // The ending is queued before the roll that uses it. The frames after Roll give the failure
    // time to reach the panel, and the comparison demands exactly one toast.
    ads.nextEndings.push_back(ScriptedAds::Ending::DisplayFails);
    panel->SetupRollAdButton("Reroll", "2/2", nullptr);
    panel->Roll();
    RunFrames(3);
    EXPECT_EQ(shown, std::vector<std::string>{std::string(BattleEventUI::adNotAvailableToast)});
    EXPECT_TRUE(panel->rollWatchAd) << "the next press tries the ad again";
}

}  // namespace
}  // namespace rm::battle_panel
