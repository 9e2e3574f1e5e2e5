/*
 * Draws the no-ads card from the inventory and the gift dates, and collects its daily gift.
 * Drawing keeps no state of its own, so it can be repeated whenever either source changes. A claim
 * passes the reward system's grant to the backend, stores the dates that come back, and ends by
 * drawing the card again from them.
 */
#include "ui/privilege_cards/privilege_card_no_ads.h"

#include "backend/local_backend.h"
#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/constants.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_definition.h"
#include "items/item_slot_renderer.h"
#include "items/reward_display_builder.h"
#include "items/reward_system.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"

namespace rm {

// Asked for by path at each use instead of being kept. The path ends in the definition's name,
// which is also the gift's key among the collection dates.
std::shared_ptr<AlertBubble> PrivilegeCardNoAds::GiftBubble() const {
    return AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                            AlertBubblePathName(AlertBubblePath::PriviligeCards),
                                            definitionPrivilegeCard->name);
}

void PrivilegeCardNoAds::SetupAdFreeCard() {
    const auto& entries = rewardDisplayBuilder->CreateItemDisplayInfos(DefinitionPrivilegeCard().dailyReward);
    // The slot shows one entry, the first. With no entries, or no item behind the first, it is
    // left as it was; an entry without a minimum amount is drawn as 0.
    if (!entries.empty() && entries.front().itemDefinition) {
        ItemSlotRenderer::Render(*dailyModularRewardSlot, *entries.front().itemDefinition,
                                 entries.front().amountMin.value_or(0));
    }
    oneTimeOnlyRewardText->SetText(OneTimeOnlyRewardText());
    const Ref<GOModuleButton> slotButton = ItemSlotRenderer::GetFrameButton(*dailyModularRewardSlot);
    const bool owned = ContainsCard();
    oneTimeOnlyRewardCheckmark->SetActive(owned);
    cardActiveGO->SetActive(owned);
    // Leaves before the red dot is touched: drawing a card that is not owned neither starts nor
    // stops its alert.
    if (!owned) {
        slotButton->button->SetInteractable(false);
        dailyRewardCheckmark->SetActive(false);
        return;
    }
    // From here the button, the checkmark and the dot follow one answer: available means a live
    // button, no checkmark and an alert; taken means the reverse.
    const bool available = IsGiftAvailable(definitionPrivilegeCard->name);
    slotButton->button->SetInteractable(available);
    dailyRewardCheckmark->SetActive(!available);
    if (available) {
        GiftBubble()->StartAlerting();
    } else {
        GiftBubble()->StopAlerting();
    }
}

void PrivilegeCardNoAds::InitializeAlertBubble() {
    dailyGiftAlertBubbleComponent->SetAlertBubble(GiftBubble());
}

void PrivilegeCardNoAds::ClaimDailyRewardIfPossible() {
    // The slot refuses as soon as the gift is taken, but a second tap may already be on its way.
    if (!ContainsCard() || !IsGiftAvailable(definitionPrivilegeCard->name)) return;
    Reward reward = DefinitionPrivilegeCard().dailyReward.ToReward();
    // Granted once, and the result is used twice: the backend and the flying gems both work from
    // the same amounts.
    const RewardSystem::GrantResult grant = RewardSystem::Grant(reward);
    // The backend's dates replace the local ones whole. This is what makes IsGiftAvailable refuse
    // a second tap, so it has to happen before the card is drawn again.
    PlayerInformation::privilegeCardsDailyGiftsState.lastCollectedDates =
        LocalBackend::CollectedPrivilegeDailyGift(definitionPrivilegeCard->name, grant).lastCollectedDates;
    // Null when the grant held no gems, and then nothing flies to the header.
    if (const int* gems = grant.virtualCurrencies.Find(Constants::HARD_CURRENCY)) {
        CreditGems(*gems, dailyModularRewardSlot->Object().Position());
    }
    GiftBubble()->StopAlerting();
    // Reads the new dates, so the slot's button goes off and its checkmark comes on.
    SetupAdFreeCard();
}

}  // namespace rm
