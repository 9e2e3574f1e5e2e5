/*
 * Runs the privilege cards' button on the world tab, from its unlock to its gift alerts. At start
 * the button is either shown at once or waits for a queued routine, which pushes the unlock
 * announcement; the animation's completion event then shows it. Purchase and daily countdown
 * events refresh the alerts afterwards. The subscriptions are keyed by this screen and are taken
 * back in OnDestroyed.
 */
#include "meta/world/world_tab_screen.h"

#include "foundation/clock/countdown_tracker.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/sequential_action_executor.h"
#include "profile/feature_unlock_data.h"
#include "services/ads/ad_manager.h"
#include "ui/actions/action_channel_so.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/announcements/unlock_feature_action_screen.h"
#include "ui/privilege_cards/privilege_card.h"

namespace rm {

void WorldTabScreen::OnCreated() {
    AdManager::OnPurchasedAdCard.Add(this, &WorldTabScreen::OnNoAdsCardOwned);
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &WorldTabScreen::OnDailyCountdown);
    }
}

void WorldTabScreen::OnDestroyed() {
    AdManager::OnPurchasedAdCard.Remove(this);
    if (DateTimeTracker::instance)
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    // This one is added only when the cards were still locked at start, but it is removed in
    // either case.
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Remove(this);
    TabScreen::OnDestroyed();
}

void WorldTabScreen::OnStarted() {
    if (featurePrivilegeCards->IsFeatureServerUnlocked()) {
        ShowPrivilegeCardsButton();
        return;
    }
    // Subscribed before the routine is queued, so that the completion event cannot come before
    // anyone listens.
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(this, &WorldTabScreen::OnUnlockAnimationComplete);
    SequentialActionExecutor::TryExecute(UnlockPrivilegeCards(this), unlockOrder, unlockId);
}

// Static and given a Ref, so that the routine can test whether the screen still exists when its
// turn comes, instead of running on a dead `this`.
Routine WorldTabScreen::UnlockPrivilegeCards(Ref<WorldTabScreen> screen) {
    // The menu may have gone while the queue waited its turn.
    if (!screen || !screen->featurePrivilegeCards->TryServerUnlockFeature()) {
        co_yield std::any{};
        co_return;
    }
    const Vec3 button = screen->privilegeCardsButton->Position();
    screen->actionChannelSO->RequestPush(
        screen->unlockFeatureActionScreen,
        UnlockFeatureActionScreen::InfoParams{.featureUnlockData = screen->featurePrivilegeCards,
                                              .endPosition = {button.x, button.y},
                                              .manualCompletionID = unlockId});
    // The entry stays open until it is completed by hand under unlockId, the same id that the
    // announcement received as its manualCompletionID.
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

void WorldTabScreen::OnUnlockAnimationComplete(FeatureUnlockData& feature) {
    // The event is shared by all features, so the address tells whether it was the cards that were
    // unlocked.
    if (&feature == featurePrivilegeCards.Get()) ShowPrivilegeCardsButton();
}

void WorldTabScreen::ShowPrivilegeCardsButton() {
    // The alerts are brought up to date before the button becomes visible.
    RefreshGiftAlert(freeGift);
    if (AdManager::HasNoAdsCard()) RefreshGiftAlert(noAdsGift);
    privilegeCardsButton->SetActive(true);
}

void WorldTabScreen::RefreshGiftAlert(const std::string& giftId) {
    const auto bubble = AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                                         AlertBubblePathName(AlertBubblePath::PriviligeCards), giftId);
    if (PrivilegeCard::IsGiftAvailable(giftId)) {
        bubble->StartAlerting();
    } else {
        bubble->StopAlerting();
    }
}

void WorldTabScreen::OnNoAdsCardOwned() {
    RefreshGiftAlert(noAdsGift);
}

void WorldTabScreen::OnDailyCountdown(bool noTimeRemaining) {
    // The countdown also reports while time remains; only its end, with the cards unlocked, can
    // change which gifts are available.
    if (!noTimeRemaining || !featurePrivilegeCards->IsFeatureServerUnlocked()) return;
    RefreshGiftAlert(freeGift);
    if (AdManager::HasNoAdsCard()) RefreshGiftAlert(noAdsGift);
}

}  // namespace rm
