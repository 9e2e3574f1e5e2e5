/*
 * Runs the card of a single fixed chest with two buy buttons. `Initialize` looks the chest up,
 * sets its pictures floating, and fills in both prices and the milestone lines; the other methods
 * depend on what it finds. The one-chest button is rebound to keys or currency at each refresh,
 * while the ten-chest button only has its label and denial updated. Both payment routes roll an
 * opening, pay for it, refresh what the payment changed and then show the result.
 */
#include "meta/shop/shop_chest_s_grade.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/tween.h"
#include "foundation/constants.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_enums.h"
#include "meta/shop/chest_opening.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"

namespace rm {

// Registered under `this` on static events, so `OnDestroyed` has to remove all four before the
// object goes away.
void ShopChestSGrade::OnCreated() {
    PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, &ShopChestSGrade::OnCurrencyAdded);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Add(this, &ShopChestSGrade::OnCurrencySubtracted);
    Inventory::OnNewItemAdded.Add(this, &ShopChestSGrade::OnNewItemAdded);
    Inventory::Item::OnItemQuantityChanged.Add(this, &ShopChestSGrade::OnItemQuantityChanged);
}

void ShopChestSGrade::OnDestroyed() {
    PlayerCurrencyInfo::OnAddCurrencyValue.Remove(this);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Remove(this);
    Inventory::OnNewItemAdded.Remove(this);
    Inventory::Item::OnItemQuantityChanged.Remove(this);
}

void ShopChestSGrade::Initialize() {
    itemChest = Item::Get(chestId);
    // A missing item and an item that isn't a chest both end as null here, so one check covers
    // them.
    definitionChest = itemChest ? dynamic_cast<const ItemDefinitionChest*>(itemChest->Definition().Get()) : nullptr;
    if (!definitionChest) throw std::invalid_argument("There is no chest '" + chestId + "'");
    reward = definitionChest->chestConfiguration.reward;
    chestSlot->GetModule<GOModuleText>("title")->text->SetText(
        Localization::Get(ItemDatabaseFile::namesTable, definitionChest->NameLocalized()));
    chestSlot->GetModule<GOModuleImage>("item-icon")->image->sprite = definitionChest->Icon();
    for (const char* id : floatingPictures) {
        if (auto picture = chestSlot->GetModule<GOModuleImage>(id)) EquipmentFloatingAnimation(picture->Object());
    }
    if (alertBubbleBuyKey) alertBubbleBuyKey->Initialize();
    UpdatePriceX1();
    UpdatePriceX10();
    TryUpdateMilestonesProgress();
}

void ShopChestSGrade::EquipmentFloatingAnimation(SceneObject& picture) {
    Vec3 position = picture.LocalPosition();
    position.y -= floatHeight;
    picture.SetLocalPosition(position);
    Tween::MoveLocalY(picture, position.y + floatHeight, floatSeconds)
        .SetEase(Ease::InOutSine)
        .SetDelay(floatRandom.Float(floatDelayMin, floatDelayMax))
        .SetLoops(Tween::endless, LoopType::Yoyo);
}

const std::string& ShopChestSGrade::KeyItemId() const {
    return definitionChest->chestConfiguration.keyItemId;
}

std::string ShopChestSGrade::PriceCode() const {
    return std::string(CurrencyCode(definitionChest->VirtualCurrencyCodePrice()));
}

void ShopChestSGrade::UpdatePriceX1() {
    CustomButton& button = *chestSlot->GetModule<GOModuleCustomButton>("buy-x1")->customButton;
    // Without this, each refresh would add one more handler and a single tap would buy repeatedly.
    button.onClickAccept.RemoveAll();
    // True when there is a bubble to switch, not when it is already alerting.
    const bool alerting = alertBubbleBuyKey && alertBubbleBuyKey->alertBubble;
    if (Inventory::ItemPtr key = ChestOpening::HeldKey(definitionChest->chestConfiguration)) {
        if (alerting) alertBubbleBuyKey->alertBubble->StartAlerting();
        button.SetDenyClick(false);
        button.SetText(ChestOpening::KeyLabel(*key));
        button.onClickAccept.Add(this, [this, key] { BuyWithKey(key); });
        return;
    }
    if (alerting) alertBubbleBuyKey->alertBubble->StopAlerting();
    const auto price = itemChest->GetVirtualCurrencyPrice();
    button.SetDenyClick(PlayerInformation::currencyInfo.GetCurrencyValue(PriceCode()) < price);
    button.SetText(ChestOpening::GemLabel(price));
    button.onClickAccept.Add(this, [this] { Buy(1); });
}

// Always priced in currency, whatever keys are held, and it leaves the click handlers alone. With
// a price of 80 the button asks 800, and a balance of 799 is denied.
void ShopChestSGrade::UpdatePriceX10() {
    CustomButton& button = *chestSlot->GetModule<GOModuleCustomButton>("buy-x10")->customButton;
    const auto price = itemChest->GetVirtualCurrencyPrice() * tenChests;
    button.SetDenyClick(PlayerInformation::currencyInfo.GetCurrencyValue(PriceCode()) < price);
    button.SetText(ChestOpening::GemLabel(price));
}

void ShopChestSGrade::TryUpdateMilestonesProgress() {
    if (!definitionChest->chestConfiguration.HasMilestones()) return;
    SetMilestoneLine("excellent-frame-desc", excellentTextKey, excellentMilestone);
    SetMilestoneLine("sgrade-frame-desc", sGradeTextKey, sGradeMilestone);
}

// Both lines share `tierThreeArgs`, so "X" is overwritten right before each text is made.
void ShopChestSGrade::SetMilestoneLine(const char* moduleId, const char* textKey, const std::string& milestoneId) {
    tierThreeArgs["X"] = std::to_string(GetRemainingToCompleteMilestone(milestoneId));
    chestSlot->GetModule<GOModuleText>(moduleId)->text->SetText(
        Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, textKey, tierThreeArgs));
}

// For a milestone of 50 openings with 18 made, this gives 32.
int ShopChestSGrade::GetRemainingToCompleteMilestone(const std::string& milestoneId) const {
    const auto* milestone = definitionChest->chestConfiguration.milestones.Find(milestoneId);
    if (!milestone) return -1;
    return milestone->requiredOpenings -
           PlayerInformation::chestsMilestonesProgress.GetMilestoneProgress(chestId, milestoneId);
}

// Ten chests are one roll and one payment of ten times the price, not ten purchases, so they
// succeed or fail together. `reward` needs no reset afterwards, since only `Initialize` sets it.
void ShopChestSGrade::Buy(int multiplier) {
    const ChestOpening opening = ChestOpening::Roll(chestId, definitionChest->chestConfiguration, reward, multiplier,
                                                    PlayerInformation::chestsMilestonesProgress);
    const int amount = static_cast<int>(itemChest->GetVirtualCurrencyPrice()) * multiplier;
    auto instances = opening.PayWithCurrency(*itemChest, PriceCode(), amount);
    if (!instances) return;
    // The balance has fallen, so either button may now be out of reach.
    UpdatePriceX1();
    UpdatePriceX10();
    TryUpdateMilestonesProgress();
    opening.ShowOpening(*actionChannelSO, openContainerActionScreen, *itemChest, std::move(*instances));
}

// Spends as many keys as are held, up to the limit: with the limit at ten, 14 keys give 10
// openings and leave 4.
void ShopChestSGrade::BuyWithKey(const Inventory::ItemPtr& keyInvItem) {
    const int openings = std::min(keyInvItem->Quantity(), ChestOpening::maxKeyOpenings);
    if (openings <= 0) return;
    const ChestOpening opening = ChestOpening::Roll(chestId, definitionChest->chestConfiguration, reward, openings,
                                                    PlayerInformation::chestsMilestonesProgress);
    auto instances = opening.PayWithKeys(*itemChest, *keyInvItem, openings);
    if (!instances) return;
    // The ten-chest button is left out because its price and denial depend on the currency
    // balance, which keys don't touch.
    UpdatePriceX1();
    TryUpdateMilestonesProgress();
    opening.ShowOpening(*actionChannelSO, openContainerActionScreen, *itemChest, std::move(*instances));
}

void ShopChestSGrade::OnCurrencyAdded(int /*previous*/, const PlayerCurrencyInfo::Add& /*add*/) {
    UpdatePriceX1();
    UpdatePriceX10();
}

void ShopChestSGrade::OnCurrencySubtracted(int /*previous*/, const PlayerCurrencyInfo::Subtract& /*subtract*/) {
    UpdatePriceX1();
    UpdatePriceX10();
}

// The definition is tested first because `KeyItemId` dereferences it and events may come before
// `Initialize`. A chest with an empty key id ignores item events.
void ShopChestSGrade::OnNewItemAdded(const Inventory::ItemPtr& item) {
    if (definitionChest && !KeyItemId().empty() && item->Id() == KeyItemId()) UpdatePriceX1();
}

// A drop to 0 counts as well, so the button is reconsidered once the last key is gone.
void ShopChestSGrade::OnItemQuantityChanged(const std::shared_ptr<Inventory::Item>& item, int /*previous*/,
                                            int /*current*/) {
    if (definitionChest && !KeyItemId().empty() && item->Id() == KeyItemId()) UpdatePriceX1();
}

}  // namespace rm
