#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/texts/placeholders.h"
#include "items/reward.h"
#include "profile/inventory.h"
#include "profile/player_currency_info.h"

namespace rm {

class ActionChannelSO;
class AlertBubbleComponent;
class Item;
class ItemDefinitionChest;
class ModularSceneObject;
class PopUpChannelSO;
class Template;

/// The shop's gold chest, which alone can give S-grade gear: one or ten at a tap for gems, up to ten with its keys
/// (the keys take the one-chest button while any are held; the ten-chest button stays on gems), two milestone lines,
/// and six pieces of gear floating about it. Openings count, roll and pay as the other chests' do.
///
/// The card's modules, by id: "title", "item-icon", the pictures "c06", "d06", "a06", "c07", "d07", "a07", the
/// buttons "buy-x1" and "buy-x10", and the lines "excellent-frame-desc" and "sgrade-frame-desc".
class ShopChestSGrade final : public Component {
public:
    static inline const std::string chestId = "chest_t3";
    static inline const std::string excellentMilestone = "t3_10";
    static inline const std::string sGradeMilestone = "t3_50";
    static constexpr const char* excellentTextKey = "sys_shop_chest_milestone_t3";
    static constexpr const char* sGradeTextKey = "sys_shop_chest_milestone_t3_sgrade";
    static constexpr int tenChests = 10;
    static constexpr std::array<const char*, 6> floatingPictures{"c06", "d06", "a06", "c07", "d07", "a07"};
    static constexpr float floatHeight = 7;
    static constexpr float floatSeconds = 0.8f;
    static constexpr float floatDelayMin = 0.1f;
    static constexpr float floatDelayMax = 0.5f;

    Ref<ModularSceneObject> chestSlot;
    Ref<PopUpChannelSO> popUpChannelSO;
    Ref<ActionChannelSO> actionChannelSO;
    const Template* openContainerActionScreen = nullptr;
    Ref<AlertBubbleComponent> alertBubbleBuyKey;

    void Initialize();
    void UpdatePriceX1();
    void UpdatePriceX10();
    void TryUpdateMilestonesProgress();
    /// -1 when the chest has no milestone of that id.
    int GetRemainingToCompleteMilestone(const std::string& milestoneId) const;
    void Buy(int multiplier);
    /// The ten-chest button's.
    void BuyTen() { Buy(tenChests); }
    void BuyWithKey(const Inventory::ItemPtr& keyInvItem);
    void EquipmentFloatingAnimation(SceneObject& picture);

    const Item* ChestItem() const { return itemChest; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnCurrencyAdded(int previous, const PlayerCurrencyInfo::Add& add);
    void OnCurrencySubtracted(int previous, const PlayerCurrencyInfo::Subtract& subtract);
    void OnNewItemAdded(const Inventory::ItemPtr& item);
    void OnItemQuantityChanged(const std::shared_ptr<Inventory::Item>& item, int previous, int current);
    void SetMilestoneLine(const char* moduleId, const char* textKey, const std::string& milestoneId);
    const std::string& KeyItemId() const;
    std::string PriceCode() const;

    Item* itemChest = nullptr;
    const ItemDefinitionChest* definitionChest = nullptr;
    Reward reward;
    TextArgs tierThreeArgs;
    /// The pictures' drift is for looks only, and leaves the game's chances alone.
    RandomGenerator floatRandom{1};
};

}  // namespace rm
