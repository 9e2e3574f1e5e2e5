#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "items/item_instance.h"

namespace rm {

/// The client's copy of what the player owns, grouped by item class in the order the items came. It is built from
/// the back end's inventory when the profile loads and then mirrors every answer; the back end stays authoritative.
/// An item whose count falls to 0 or below leaves it.
class Inventory final : public Trackable {
public:
    /// One owned item, the entry's own copy of its instance.
    class Item final : public std::enable_shared_from_this<Item> {
    public:
        /// The item, its previous and its new quantity.
        static inline Event<std::shared_ptr<Item>, int, int> OnItemQuantityChanged;

        explicit Item(ItemInstance itemInstance) : itemInstance(std::move(itemInstance)) {}

        /// Set by the loadout while the item sits in a slot.
        bool IsEquipped = false;

        const std::string& Id() const { return itemInstance.ItemId; }
        const std::string& InstanceId() const { return itemInstance.ItemInstanceId; }
        const std::string& ClassId() const { return itemInstance.ItemClass; }
        /// 0 when the instance has no count.
        int Quantity() const { return itemInstance.RemainingUses.value_or(0); }
        const ItemInstance& Instance() const { return itemInstance; }

        /// Adds to a set count, stopping at the 32-bit limits; an unset count stays unset. Reports the change even
        /// then, so that the inventory drops an item without a count.
        void AddQuantity(int qtyToAdd);
        void SetQuantity(int newQty);
        /// Takes the back end's newer copy of the same instance; throws for another instance id.
        void UpdateItemInstance(ItemInstance newInstance);

        std::string ToString() const;

    private:
        ItemInstance itemInstance;
    };

    using ItemPtr = std::shared_ptr<Item>;
    using ItemList = std::vector<ItemPtr>;

    static inline Event<ItemPtr> OnNewItemAdded;
    static inline Event<ItemPtr> OnItemRemoved;

    /// Adds each instance without events.
    explicit Inventory(std::vector<ItemInstance> itemInstances = {});

    /// Null, adding nothing, for an item the registry does not know. An instance id already held is logged and the
    /// held item answered.
    ItemPtr AddNewItem(ItemInstance itemInstance, bool eventDispatch);
    void RemoveItem(const Item& item);
    void RemoveItem(const std::string& itemClass, const std::string& itemInstanceId);
    ItemPtr GetItem(const std::string& itemClass, const std::string& itemInstanceId) const;
    /// Whether the player owns the item, and which entry; null without adding the class.
    ItemPtr FindItemByID(const std::string& itemClass, const std::string& itemId) const;
    /// The class's live list; a class not seen before gets an empty one, which stays.
    ItemList& GetItemsOfClass(const std::string& itemClass);
    void ForEachItem(const std::function<void(const ItemPtr&)>& callback) const;
    /// Mirrors a back end's answer: held instances are updated, others added with their event.
    void ApplyItemInstances(const std::vector<ItemInstance>* itemInstances);
    void ApplyItemInstances(const std::vector<ItemInstance>& itemInstances) { ApplyItemInstances(&itemInstances); }

private:
    void OnQuantityChanged(const ItemPtr& item, int previous, int current);
    const ItemList* FindClass(const std::string& itemClass) const;
    /// The first item of the class whose `key` is `value`.
    ItemPtr FindFirst(const std::string& itemClass, const std::string& (Item::*key)() const,
                      const std::string& value) const;

    // The lists are held apart so that a live list outlasts new classes being added.
    OrderedMap<std::string, std::unique_ptr<ItemList>> itemTypeInventories;
};

}  // namespace rm
