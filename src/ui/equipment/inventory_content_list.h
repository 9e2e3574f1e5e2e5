#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "items/item_shared_data.h"
#include "profile/inventory.h"
#include "profile/player_loadout_info.h"

namespace rm {

class AlertBubble;
class GameEvent;
class Item;
class ItemDefinition;
class ModularSceneObject;
class PopUpChannelSO;
class RectLayout;
class Template;

/// The equipment page's grid of every equipment unit the player owns, best first, then a separator and one stack
/// per kind of blueprint. Every unit has a widget of its own; the one that sits in a loadout slot is hidden. The list
/// follows the client inventory and the loadout through their static events from the moment it has been filled as
/// it starts, marks each unit that would beat the item worn in its slot with a red dot, and reports its height so
/// that the page can size its scroll content. A tap on a unit opens the unequipped slot info pop-up, whose equip
/// button puts the unit in its slot.
class InventoryContentList final : public Component {
public:
    static inline const std::string SLOT_EQUIPMENT_KEY = "equipment";
    static inline const std::string SLOT_BLUEPRINT_KEY = "blueprint";
    /// The red-dot module of a unit's widget.
    static inline const std::string ID_BETTER_EQUIP = "ab-better-equip";
    static constexpr int slotsPerRow = 5;
    static constexpr int rowSpacing = 20;
    static constexpr int containerPadding = 40;

    /// One widget and the inventory entry it shows.
    class Slot final {
    public:
        /// A tap on a widget's frame. The list's own handler is the only one.
        static inline Event<Slot&> OnSlotClicked;

        Slot(Inventory::ItemPtr invItem, Ref<ModularSceneObject> itemSlot);

        /// Drawn when the slot is made, so that two units of one entry have red dots of their own.
        std::string uniqueIdentifier;
        Inventory::ItemPtr invItem;
        Ref<ModularSceneObject> itemSlot;
        /// Made the first time the unit is better than what its slot wears.
        std::shared_ptr<AlertBubble> AlertBubbleBetterEquip;

        /// Throws for an id the registry does not know.
        const rm::Item& Item() const;
        const rm::ItemDefinition& ItemDefinition() const;
        const ItemSharedDataCategory::CategoryData* ItemCategoryData() const;
        const ItemSharedDataTier::TierData& ItemTierData() const;
        bool IsShown() const;
        std::string ToString() const;

        /// Best first: higher tier, then the pieces tagged special, then by id. Negative when this one comes first.
        int CompareTo(const Slot& other) const;
    };

    const Template* itemSlotNonStackableFull = nullptr;
    const Template* itemSlotStackable = nullptr;
    int itemSlotHeight = 100;
    Ref<RectLayout> equipmentContainer;
    Ref<RectLayout> separatorContainer;
    Ref<RectLayout> resourceContainer;
    Ref<SceneObject> noItemsTextGO;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* slotInfoUnequippedPopUpScreen = nullptr;
    const Template* slotInfoUnequippedPopUpScreen_SGrade = nullptr;
    Ref<GameEvent> OnInventoryWillSwitchEquippedItem;
    /// The scroll view's viewport, when the list scrolls in one. Widgets beyond it by more than a row are not drawn,
    /// so that a pack of hundreds costs what a screenful does; each widget's root needs a canvas of its own for that.
    Ref<RectLayout> cullingViewport;

    /// The list's whole height, whenever it has been worked out again.
    static inline Event<float> OnCalculatedLayouts;

    /// The widget of the first unit of that item in the current order, shown or not; null when there is none.
    Ref<ModularSceneObject> FindEquipmentSlot(const std::string& itemId) const;
    /// Shown widgets under `SLOT_EQUIPMENT_KEY` or `SLOT_BLUEPRINT_KEY`.
    int ActiveCount(const std::string& key) const;
    const std::vector<std::shared_ptr<Slot>>& EquipmentSlots() const { return _slotsEquipment; }
    const std::vector<std::shared_ptr<Slot>>& ResourceSlots() const { return _slotsResource; }
    /// The height of a grid of `visible` widgets.
    static int ContainerHeight(int visible, int slotHeight);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;

    Slot& MakeSlot(std::vector<std::shared_ptr<Slot>>& slots, const Inventory::ItemPtr& entry, const Template* look,
                   RectLayout& container);
    void SetSlotActive(Slot& slot, bool value, bool preventChangingActiveCount);
    void InitializeSlots(std::vector<std::shared_ptr<Slot>>& slots, const Inventory::ItemList& entries,
                         const Template* look, RectLayout& container);
    void AddEquipmentUnits(const Inventory::ItemPtr& entry, int units);
    /// Keeps widgets for `units` units of the entry and lets the others go.
    void TrimEquipmentUnits(const Inventory::ItemPtr& entry, int units);
    void RefreshEquipmentSlots();
    void UpdateBetterEquipDot(Slot& slot) const;
    void ShowBlueprintContainers();
    void ShowNoItemsText();
    void CalculateLayouts();
    void CullOutsideViewport(const std::vector<std::shared_ptr<Slot>>& slots, const Rect& view) const;

    void OnNewItemAdded(const Inventory::ItemPtr& entry);
    void OnItemRemoved(const Inventory::ItemPtr& entry);
    void OnItemQuantityChanged(const Inventory::ItemPtr& entry, int previous, int current);
    void OnSwitchedItem(PlayerLoadoutInfo::EquippedSlot& slot, const Inventory::ItemPtr& unequipped,
                        const Inventory::ItemPtr& equipped);
    void OnSlotClicked(Slot& slot) const;

    std::vector<std::shared_ptr<Slot>> _slotsEquipment;
    std::vector<std::shared_ptr<Slot>> _slotsResource;
    OrderedMap<std::string, int> _activeSlots;
    // Events that come between creation and the first fill are about entries the fill reads anyway.
    bool filled = false;
};

}  // namespace rm
