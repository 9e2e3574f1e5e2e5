#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/texts/placeholders.h"
#include "items/reward.h"
#include "profile/inventory.h"
#include "profile/player_currency_info.h"
#include "services/ads/i_ad_events_receiver.h"

namespace rm {

class ActionChannelSO;
class AlertBubbleComponent;
class CountdownTracker;
class CustomButton;
class Item;
class ItemDefinitionChest;
class ModularSceneObject;
class PopUpChannelSO;
class Template;
class ToastChannelSO;

/// One chest of the shop, on its card: bought with gems one at a time, opened with its keys ten at most a tap once
/// the player holds some (the keys then take the gems' place on the button), and for chests with a free interval
/// opened for an ad whenever the interval has passed. Each opening counts toward the chest's milestones, and ends in
/// the chest-opening screen.
///
/// The card's modules, by id: "title", "item-icon", "buy" (beside the ad), "buy-solo" (alone), "ad", "free-in" and
/// "excellent-frame-desc". The button follows the balances and the keys as they change; the free countdown runs on
/// the game clock.
class ShopChest final : public Component, public IAdEventsReceiver {
public:
    /// The milestone whose openings left the card's line counts.
    static inline const std::string excellentMilestone = "t3_10";
    static constexpr const char* milestoneTextKey = "sys_shop_chest_milestone_t3";
    static constexpr const char* freeInTextKey = "sys_shop_freein";
    static constexpr const char* adNotAvailableKey = "sys_toast_ad_notavailable";

    Ref<ModularSceneObject> chestSlot;
    Ref<PopUpChannelSO> popUpChannelSO;
    Ref<ActionChannelSO> actionChannelSO;
    Ref<ToastChannelSO> toastChannel;
    const Template* openContainerActionScreen = nullptr;
    Ref<AlertBubbleComponent> alertBubbleBuyKey;
    Ref<AlertBubbleComponent> alertBubbleBuySoloKey;
    Ref<AlertBubbleComponent> alertBubbleAd;

    ShopChest();
    ~ShopChest() override;

    void Initialize(const std::string& chestId);
    void SetupButtons(bool isAdReady);
    void UpdatePrice();
    void TryUpdateMilestonesProgress();
    /// -1 when the chest has no milestone of that id.
    int GetRemainingToCompleteMilestone(const std::string& milestoneId) const;
    /// The next opening rolls this in place of the chest's own; every opening puts the chest's own back.
    void UpdateRewardForNextOpening(const Reward& nextReward) { reward = nextReward; }
    CustomButton* GetCurrentBuyButtonModule() const { return currentBuyButtonCB.Get(); }

    void Buy();
    void BuyWithKey(const Inventory::ItemPtr& keyInvItem);
    /// Asks for the ad, or says at once that there is none to watch.
    void WatchAd();
    /// Bound to the "ad" module's reward.
    void RewardFromWatchingAd();
    void SetupAd(bool isAdReady);

    const std::string& ChestId() const;
    const Item* ChestItem() const { return itemChest; }

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& /*placementId*/) override {}
    void OnAdDisplaySuccess(const std::string& /*placementId*/) override {}
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnCurrencyAdded(int previous, const PlayerCurrencyInfo::Add& add);
    void OnCurrencySubtracted(int previous, const PlayerCurrencyInfo::Subtract& subtract);
    void OnNewItemAdded(const Inventory::ItemPtr& item);
    void OnItemQuantityChanged(const std::shared_ptr<Inventory::Item>& item, int previous, int current);
    void OnFreeCountdown(bool noTimeRemaining);
    void StartFreeCountdown();
    /// Whether the back end would take the free opening now, by its own rule and clock.
    bool IsFreeOpeningDue() const;
    void AfterOpening();
    void SetAlerting(const Ref<AlertBubbleComponent>& bubble, bool alerting) const;
    const std::string& KeyItemId() const;

    Item* itemChest = nullptr;
    const ItemDefinitionChest* definitionChest = nullptr;
    Reward reward;
    Ref<CustomButton> currentBuyButtonCB;
    std::unique_ptr<CountdownTracker> countdownTracker;
    TextArgs chestFreeInArgs;
    TextArgs tierThreeArgs;
    bool awaitingAd = false;
};

}  // namespace rm
