/*
 * Runs one chest card, from binding its item to opening it for currency, keys or a watched ad.
 * `Initialize` must come first, since pricing and opening read the item and definition it finds.
 * The three routes work alike: each rolls a `ChestOpening` from the current `reward`, has it
 * accepted, then refreshes the card through `AfterOpening` and shows the result. A refusal returns
 * before that refresh. Balance, key and countdown events lead back to `UpdatePrice`, which rewires
 * whichever buy button is current.
 */
#include "meta/shop/shop_chest.h"

#include <algorithm>
#include <chrono>

#include "backend/local_backend.h"
#include "backend/records/mission_action.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/clock.h"
#include "foundation/clock/countdown_tracker.h"
#include "foundation/constants.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_enums.h"
#include "meta/shop/chest_opening.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "services/ads/ad_manager.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "services/notifications/push_notification_manager.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

// Constructor and destructor are defined here because the header only forward-declares
// `CountdownTracker`, and destroying the `unique_ptr` to it needs the complete type.
ShopChest::ShopChest() = default;
ShopChest::~ShopChest() = default;

// These events are static and shared by the whole game, so each handler is registered under
// `this`, the key `OnDestroyed` removes it by.
void ShopChest::OnCreated() {
    PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, &ShopChest::OnCurrencyAdded);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Add(this, &ShopChest::OnCurrencySubtracted);
    Inventory::OnNewItemAdded.Add(this, &ShopChest::OnNewItemAdded);
    Inventory::Item::OnItemQuantityChanged.Add(this, &ShopChest::OnItemQuantityChanged);
}

// The static events outlive the card, so a handler left behind would be called on a destroyed
// object. The ad listener goes too, in case the card is destroyed while an ad is awaited.
void ShopChest::OnDestroyed() {
    PlayerCurrencyInfo::OnAddCurrencyValue.Remove(this);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Remove(this);
    Inventory::OnNewItemAdded.Remove(this);
    Inventory::Item::OnItemQuantityChanged.Remove(this);
    AdManager::UnregisterAdListener(this);
    if (countdownTracker) {
        countdownTracker->OnTimeRemainingChanged.Remove(this);
        countdownTracker->Dispose();
    }
}

// Throws `std::invalid_argument` for an unknown id, and for an item whose definition is of another
// type, which the cast turns into null. It can run again on the same card: the shop tab does so
// when store prices are re-read.
void ShopChest::Initialize(const std::string& chestId) {
    itemChest = Item::Get(chestId);
    if (!itemChest) throw std::invalid_argument("There is no chest '" + chestId + "'");
    definitionChest = dynamic_cast<const ItemDefinitionChest*>(itemChest->Definition().Get());
    if (!definitionChest) throw std::invalid_argument("'" + chestId + "' is not a chest");
    chestSlot->GetModule<GOModuleText>("title")->text->SetText(
        Localization::Get(ItemDatabaseFile::namesTable, definitionChest->NameLocalized()));
    chestSlot->GetModule<GOModuleImage>("item-icon")->image->sprite = definitionChest->Icon();
    for (const auto& bubble : {alertBubbleBuyKey, alertBubbleBuySoloKey, alertBubbleAd}) {
        if (bubble) bubble->Initialize();
    }
    reward = definitionChest->chestConfiguration.reward;
    // The button has to be chosen before it is priced, because `UpdatePrice` dereferences
    // `currentBuyButtonCB`.
    SetupButtons(false);
    UpdatePrice();
    TryUpdateMilestonesProgress();
    if (definitionChest->chestConfiguration.CanGetForFreeInterval()) StartFreeCountdown();
}

// Needs a chest with a free interval, since the optional is dereferenced below. The tracker is
// made once and reused, so that restarting the countdown doesn't add the listener twice.
void ShopChest::StartFreeCountdown() {
    if (!countdownTracker) {
        countdownTracker = std::make_unique<CountdownTracker>();
        countdownTracker->OnTimeRemainingChanged.Add(this, &ShopChest::OnFreeCountdown);
    }
    const TimeSpan interval = std::chrono::seconds(*definitionChest->chestConfiguration.freeIntervalSeconds);
    const auto& last = PlayerInformation::freeChestInfo.lastCollectedChests;
    // Null both when no collection times exist at all and when this chest isn't among them.
    const DateTime* collected = last ? last->Find(ChestId()) : nullptr;
    countdownTracker->SetCountdown(interval);
    // Never opened free: due at once.
    countdownTracker->SetStartDate(collected ? *collected : Clock::UtcNow() - interval);
    countdownTracker->Start();
}

const std::string& ShopChest::ChestId() const {
    return itemChest->ID();
}

const std::string& ShopChest::KeyItemId() const {
    return definitionChest->chestConfiguration.keyItemId;
}

// Shows one of the two buy buttons and makes it current. Its label, denial and click handler are
// `UpdatePrice`'s work, which touches only the current button.
void ShopChest::SetupButtons(bool isAdReady) {
    auto buy = chestSlot->GetModule<GOModuleCustomButton>("buy");
    auto solo = chestSlot->GetModule<GOModuleCustomButton>("buy-solo");
    buy->Object().SetActive(isAdReady);
    solo->Object().SetActive(!isAdReady);
    currentBuyButtonCB = (isAdReady ? buy : solo)->customButton;
}

void ShopChest::UpdatePrice() {
    CustomButton& button = *currentBuyButtonCB;
    // This method runs after many events, so old handlers are cleared first; otherwise they would
    // pile up and one tap would open the chest several times.
    button.onClickAccept.RemoveAll();
    if (Inventory::ItemPtr key = ChestOpening::HeldKey(definitionChest->chestConfiguration)) {
        SetAlerting(alertBubbleBuyKey, true);
        SetAlerting(alertBubbleBuySoloKey, true);
        button.SetDenyClick(false);
        button.SetText(ChestOpening::KeyLabel(*key));
        // The handler keeps its own copy of the key pointer, so a tap spends from the same stack
        // the label was made from.
        button.onClickAccept.Add(this, [this, key] { BuyWithKey(key); });
        return;
    }
    SetAlerting(alertBubbleBuyKey, false);
    SetAlerting(alertBubbleBuySoloKey, false);
    const auto price = itemChest->GetVirtualCurrencyPrice();
    const std::string code(CurrencyCode(definitionChest->VirtualCurrencyCodePrice()));
    // A balance equal to the price is enough: at a price of 80, holding 80 leaves the button
    // enabled and holding 79 denies it.
    button.SetDenyClick(PlayerInformation::currencyInfo.GetCurrencyValue(code) < price);
    button.SetText(ChestOpening::GemLabel(price));
    button.onClickAccept.Add(this, &ShopChest::Buy);
}

void ShopChest::TryUpdateMilestonesProgress() {
    if (!definitionChest->chestConfiguration.HasMilestones()) return;
    tierThreeArgs["X"] = std::to_string(GetRemainingToCompleteMilestone(excellentMilestone));
    chestSlot->GetModule<GOModuleText>("excellent-frame-desc")
        ->text->SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, milestoneTextKey, tierThreeArgs));
}

// Required openings less those already counted: with 10 required and 3 made, the result is 7.
int ShopChest::GetRemainingToCompleteMilestone(const std::string& milestoneId) const {
    const auto* milestone = definitionChest->chestConfiguration.milestones.Find(milestoneId);
    if (!milestone) return -1;
    return milestone->requiredOpenings -
           PlayerInformation::chestsMilestonesProgress.GetMilestoneProgress(ChestId(), milestoneId);
}

// Nothing on the card changes if the payment is refused, so a reward set for the next opening is
// kept for another try.
void ShopChest::Buy() {
    const ChestOpening opening = ChestOpening::Roll(ChestId(), definitionChest->chestConfiguration, reward, 1,
                                                    PlayerInformation::chestsMilestonesProgress);
    const int amount = static_cast<int>(itemChest->GetVirtualCurrencyPrice());
    auto instances = opening.PayWithCurrency(
        *itemChest, std::string(CurrencyCode(definitionChest->VirtualCurrencyCodePrice())), amount);
    if (!instances) return;
    AfterOpening();
    opening.ShowOpening(*actionChannelSO, openContainerActionScreen, *itemChest, std::move(*instances));
}

// The quantity is read at the tap, not when the button was bound, so keys gained or spent since
// then count. With the limit at ten, 13 keys give 10 openings and 4 give 4; an emptied stack gives
// none.
void ShopChest::BuyWithKey(const Inventory::ItemPtr& keyInvItem) {
    const int openings = std::min(keyInvItem->Quantity(), ChestOpening::maxKeyOpenings);
    if (openings <= 0) return;
    const ChestOpening opening = ChestOpening::Roll(ChestId(), definitionChest->chestConfiguration, reward, openings,
                                                    PlayerInformation::chestsMilestonesProgress);
    auto instances = opening.PayWithKeys(*itemChest, *keyInvItem, openings);
    if (!instances) return;
    AfterOpening();
    opening.ShowOpening(*actionChannelSO, openContainerActionScreen, *itemChest, std::move(*instances));
}

// False only when the chest has a free interval, a collection is on record and the back end says
// it is too recent. `WatchAd` relies on this: a false result means there is an interval to count
// down.
bool ShopChest::IsFreeOpeningDue() const {
    const auto& config = definitionChest->chestConfiguration;
    const auto& last = PlayerInformation::freeChestInfo.lastCollectedChests;
    const DateTime* collected = last ? last->Find(ChestId()) : nullptr;
    return !config.CanGetForFreeInterval() || !collected || LocalBackend::IsFreeChestDue(config, *collected);
}

void ShopChest::WatchAd() {
    // The countdown stops once it runs out, so a phone's clock set back after that leaves the ad on show while the
    // back end would refuse the free opening it pays for: the countdown starts over instead, and no ad is wasted.
    if (!IsFreeOpeningDue()) {
        SetupAd(false);
        SetupButtons(false);
        SetAlerting(alertBubbleAd, false);
        StartFreeCountdown();
        return;
    }
    auto ad = chestSlot->GetModule<GOModuleRewardedAd>("ad");
    const RewardedVideoAdComponent& component = *ad->rewardedVideoAdComponent;
    if (!AdManager::IsVideoAvailable(component.adRequestOptions)) {
        if (toastChannel) toastChannel->RequestPushStringByKey(adNotAvailableKey);
        return;
    }
    // The flag and the listener are set before the ad starts, so that a failure reported during
    // the call is still handled.
    awaitingAd = true;
    AdManager::RegisterAdListener(this);
    ad->rewardedVideoAdComponent->WatchAd();
}

// The flag makes this ignore failures that arrive when this card isn't waiting for an ad.
void ShopChest::OnAdDisplayFailed() {
    if (!awaitingAd) return;
    awaitingAd = false;
    AdManager::UnregisterAdListener(this);
    if (toastChannel) toastChannel->RequestPushStringByKey(adNotAvailableKey);
}

// The back end is asked first, and only its acceptance leads to `Commit`, the mission count, the
// notification and the new countdown.
void ShopChest::RewardFromWatchingAd() {
    awaitingAd = false;
    AdManager::UnregisterAdListener(this);
    const auto& config = definitionChest->chestConfiguration;
    const ChestOpening opening =
        ChestOpening::Roll(ChestId(), config, reward, 1, PlayerInformation::chestsMilestonesProgress);
    auto response = LocalBackend::ChestOpenAdFree(itemChest, opening.Grant());
    if (!response) {
        Log::Crash("Error opening '{}' with AD", ChestId());
        return;
    }
    opening.Commit();
    SetAlerting(alertBubbleAd, false);
    MissionManager::AddValue(ServerResponseModel::MissionAction::OPEN_CHEST, 1, false, false, true);
    PushNotificationManager::ScheduleFreeChest(
        Localization::Get(Constants::LOCALIZATION_TABLE_PUSH_NOTIFICATIONS, definitionChest->freePushNotification),
        config.freeIntervalSeconds.value_or(0));
    // Must precede `StartFreeCountdown`, which reads the start date from here; with the old times
    // it would count from the previous collection.
    PlayerInformation::freeChestInfo.lastCollectedChests = response->playerFreeChestInfo.lastCollectedChests;
    if (countdownTracker) StartFreeCountdown();
    SetupAd(false);
    // The lone button becomes current before `AfterOpening`, so the refreshed price lands on the
    // button now shown.
    SetupButtons(false);
    AfterOpening();
    opening.ShowOpening(*actionChannelSO, openContainerActionScreen, *itemChest, std::move(response->itemInstances));
}

// Restores the chest's own reward, so one passed to `UpdateRewardForNextOpening` serves a single
// successful opening.
void ShopChest::AfterOpening() {
    reward = definitionChest->chestConfiguration.reward;
    UpdatePrice();
    TryUpdateMilestonesProgress();
}

// Does nothing on a card that has no "ad" module.
void ShopChest::SetupAd(bool isAdReady) {
    if (auto ad = chestSlot->GetModule<GOModuleRewardedAd>("ad")) ad->Object().SetActive(isAdReady);
}

// While time remains, only the "free-in" line is updated. Once it runs out, that line gives way to
// the ad, and the buy button beside the ad is made current before being priced.
void ShopChest::OnFreeCountdown(bool noTimeRemaining) {
    auto freeIn = chestSlot->GetModule<GOModuleText>("free-in");
    if (!noTimeRemaining) {
        chestFreeInArgs["time"] = TimeLocalizer::GetFormattedTime(countdownTracker->TimeRemaining(), false,
                                                                  TimeLocalizer::PostfixType::NONE, 10);
        freeIn->text->SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, freeInTextKey, chestFreeInArgs));
        freeIn->Object().SetActive(true);
        return;
    }
    freeIn->Object().SetActive(false);
    SetupAd(true);
    SetupButtons(true);
    UpdatePrice();
    SetAlerting(alertBubbleAd, true);
}

// Bubbles are optional: a card without one, or whose component holds no bubble yet, is skipped.
void ShopChest::SetAlerting(const Ref<AlertBubbleComponent>& bubble, bool alerting) const {
    if (!bubble || !bubble->alertBubble) return;
    if (alerting) {
        bubble->alertBubble->StartAlerting();
    } else {
        bubble->alertBubble->StopAlerting();
    }
}

// Any currency's change reprices the button, without checking that it is the one this chest costs.
void ShopChest::OnCurrencyAdded(int /*previous*/, const PlayerCurrencyInfo::Add& /*add*/) {
    UpdatePrice();
}

void ShopChest::OnCurrencySubtracted(int /*previous*/, const PlayerCurrencyInfo::Subtract& /*subtract*/) {
    UpdatePrice();
}

// Events can arrive between `OnCreated` and `Initialize`, and `KeyItemId` dereferences the
// definition, so that is tested first.
void ShopChest::OnNewItemAdded(const Inventory::ItemPtr& item) {
    if (definitionChest && item->Id() == KeyItemId()) UpdatePrice();
}

// A stack falling to 0 is passed over here; when `BuyWithKey` spends the last key, `AfterOpening`
// refreshes the button.
void ShopChest::OnItemQuantityChanged(const std::shared_ptr<Inventory::Item>& item, int /*previous*/, int current) {
    if (definitionChest && item->Id() == KeyItemId() && current > 0) UpdatePrice();
}

}  // namespace rm
