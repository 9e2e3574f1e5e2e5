/*
 * Runs the free daily gift and keeps the open pop-up in step with the day's countdown. Showing it
 * subscribes to the countdown, makes the gift's reward if there is none yet and draws the gift.
 * Each tick then refreshes the reset timer while `showResetText` is set, and the tick that ends
 * the day draws both gifts again. Closing has to take the subscription off.
 */
#include "ui/privilege_cards/privilege_cards_pop_up_screen.h"

#include "backend/local_backend.h"
#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/clock/countdown_tracker.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_definition.h"
#include "items/item_slot_renderer.h"
#include "items/reward_system.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/privilege_cards/privilege_card.h"
#include "ui/privilege_cards/privilege_card_no_ads.h"

namespace rm {
namespace {

/// The free gift's node, which the world tab's button registers; asking makes none.
std::shared_ptr<AlertBubble> FreeGiftBubble() {
    return AlertBubbleManager::GetSecondBubble(AlertBubblePathName(AlertBubblePath::MainMenu),
                                               AlertBubblePathName(AlertBubblePath::PriviligeCards),
                                               PrivilegeCard::FREE_DAILY_GIFT);
}

}  // namespace

void PrivilegeCardsPopUpScreen::OnShow(const std::any& parameter) {
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &PrivilegeCardsPopUpScreen::OnDailyCountdown);
    }
    // The card draws itself as it is created, so only its red dot is left to bind.
    privilegeCardNoAds->InitializeAlertBubble();
    // The reward is static: the first show makes it, and later shows, even of a new instance, use
    // the same one.
    if (!dailyFreeReward) {
        Reward reward;
        reward.guaranteed.virtualCurrencies.Add(Constants::HARD_CURRENCY, {.min = dailyGiftHC});
        dailyFreeReward = reward;
    }
    InitializeDailyGiftAlertBubble();
    SetupDailyGift();
    // The base show comes last, so the gift is already drawn when the pop-up starts to scale in.
    PopUpScreen::OnShow(parameter);
}

void PrivilegeCardsPopUpScreen::InitializeDailyGiftAlertBubble() {
    dailyGiftAlertBubbleComponent->SetAlertBubble(FreeGiftBubble());
}

void PrivilegeCardsPopUpScreen::SetupDailyGift() {
    ItemSlotRenderer::Render(*dailyGiftModularSlot, *dailyRewardItemDefinition, dailyGiftHC);
    const bool available = PrivilegeCard::IsGiftAvailable(PrivilegeCard::FREE_DAILY_GIFT);
    // The claim button and the taken text stand in for each other: exactly one of them is active
    // after this.
    dailyGiftClaimButton->Object().SetActive(available);
    dailyGiftAlreadyClaimedText->SetActive(!available);
    // Tells the countdown's ticks whether there is a timer to refresh; while the gift can be
    // claimed they leave the text alone.
    showResetText = !available;
    dailyResetTimerLabel->Object().SetActive(!available);
    // Fills the timer at once, so it does not show old text until the next tick.
    if (!available) UpdateResetText();
}

void PrivilegeCardsPopUpScreen::UpdateResetText() {
    // Without a tracker there is no time to show, and the text stays as it is.
    if (!DateTimeTracker::instance) return;
    dailyResetTimerText->SetText(
        TimeLocalizer::GetFormattedTime(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining(), false,
                                        TimeLocalizer::PostfixType::NONE, secondsBelowMinutes));
}

void PrivilegeCardsPopUpScreen::ClaimDailyGift() {
    // The button hides as the gift is taken, but a second tap may already be on its way.
    if (!dailyFreeReward || !PrivilegeCard::IsGiftAvailable(PrivilegeCard::FREE_DAILY_GIFT)) return;
    const RewardSystem::GrantResult grant = RewardSystem::Grant(*dailyFreeReward);
    // Stored before SetupDailyGift runs below, which reads these dates through IsGiftAvailable to
    // swap the button for the taken text. The same dates turn away a second tap.
    PlayerInformation::privilegeCardsDailyGiftsState.lastCollectedDates =
        LocalBackend::CollectedPrivilegeDailyGift(PrivilegeCard::FREE_DAILY_GIFT, grant).lastCollectedDates;
    PrivilegeCard::CreditGems(dailyGiftHC, dailyGiftModularSlot->Object().Position());
    // The lookup does not create the node, so there may be no dot to stop.
    if (const auto bubble = FreeGiftBubble()) bubble->StopAlerting();
    dailyResetTimerLabel->Object().SetActive(true);
    UpdateResetText();
    SetupDailyGift();
}

void PrivilegeCardsPopUpScreen::OnDailyCountdown(bool noTimeRemaining) {
    if (noTimeRemaining) {
        // Both gifts are read again from the collection dates, since the day they were compared
        // with has changed. For an owned card this can also start its red dot.
        privilegeCardNoAds->SetupAdFreeCard();
        InitializeDailyGiftAlertBubble();
        SetupDailyGift();
        // Hides and empties the timer whatever SetupDailyGift has just decided, because the
        // countdown it showed has run out.
        dailyResetTimerLabel->Object().SetActive(false);
        dailyResetTimerText->SetText("");
        showResetText = false;
        return;
    }
    if (showResetText) UpdateResetText();
}

void PrivilegeCardsPopUpScreen::OnWillDestroy(Completion completion) {
    if (DateTimeTracker::instance) {
        // Unsubscribes as closing begins, not when the object goes, so a tick cannot redraw a
        // pop-up on its way out or reach one already destroyed.
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    }
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
