/*
 * Keeps the owned items in one list per class and announces what is added, removed or recounted.
 * Back-end answers enter through `ApplyItemInstances`, which updates a held entry or adds a new
 * one. Count changes travel through the static `OnItemQuantityChanged` event, and the inventory
 * listens to it itself to drop entries that reach 0. Removal therefore often happens inside a
 * quantity call, before that call returns.
 */
#include "profile/inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "items/amounts.h"
#include "items/item.h"

namespace rm {

void Inventory::Item::AddQuantity(int qtyToAdd) {
    if (qtyToAdd == 0) return;
    const int previous = Quantity();
    if (itemInstance.RemainingUses) itemInstance.RemainingUses = AddAmounts(*itemInstance.RemainingUses, qtyToAdd);
    OnItemQuantityChanged.Raise(shared_from_this(), previous, Quantity());
}

void Inventory::Item::SetQuantity(int newQty) {
    // An unset count reads as 0, so setting 0 on it changes nothing and raises nothing, while
    // setting 5 gives it a count and reports 0 to 5.
    const int previous = Quantity();
    if (newQty == previous) return;
    itemInstance.RemainingUses = newQty;
    OnItemQuantityChanged.Raise(shared_from_this(), previous, newQty);
}

void Inventory::Item::UpdateItemInstance(ItemInstance newInstance) {
    // Checked before anything changes, so a mismatch leaves the held copy as it was.
    if (newInstance.ItemInstanceId != itemInstance.ItemInstanceId) {
        throw std::invalid_argument(
            "To UpdateItemInstance an inventory item, the ItemInstanceId field must be the same");
    }
    // The event carries the old and new counts of the copy the listeners know.
    SetQuantity(newInstance.RemainingUses.value_or(0));
    // Replaced only after the event, so that the inventory can still find the entry under its old
    // class and drop it. A held 3 updated by an instance without a count reports 3 to 0 and is
    // removed.
    itemInstance = std::move(newInstance);
}

std::string Inventory::Item::ToString() const {
    return fmt::format("Id: {0} | InstanceId: {1} | ClassId: {2} | IsEquipped: {3} | Quantity: {4}", Id(), InstanceId(),
                       ClassId(), IsEquipped ? "True" : "False", Quantity());
}

Inventory::Inventory(std::vector<ItemInstance> itemInstances) {
    for (ItemInstance& instance : itemInstances) AddNewItem(std::move(instance), false);
    // Removing first keeps this object from being registered twice. The starting items are already
    // in by now.
    Item::OnItemQuantityChanged.Remove(this);
    Item::OnItemQuantityChanged.Add(this, &Inventory::OnQuantityChanged);
}

Inventory::ItemPtr Inventory::AddNewItem(ItemInstance itemInstance, bool eventDispatch) {
    if (!rm::Item::Exists(itemInstance.ItemId)) return nullptr;
    if (ItemPtr held = GetItem(itemInstance.ItemClass, itemInstance.ItemInstanceId)) {
        Log::Warning(
            "Tried to AddItem that already exists in inventory with the same itemInstanceId. Nothing will happen. "
            "ItemInstanceId: '{}'",
            itemInstance.ItemInstanceId);
        return held;
    }
    // The list is looked up while `itemInstance` still has its class; the next line moves the
    // instance away.
    ItemList& list = GetItemsOfClass(itemInstance.ItemClass);
    ItemPtr item = list.emplace_back(std::make_shared<Item>(std::move(itemInstance)));
    if (eventDispatch) OnNewItemAdded.Raise(item);
    return item;
}

void Inventory::RemoveItem(const Item& item) {
    // Copied first: the item may be the last holder of its own ids.
    const std::string itemClass = item.ClassId();      // NOLINT(performance-unnecessary-copy-initialization)
    const std::string instanceId = item.InstanceId();  // NOLINT(performance-unnecessary-copy-initialization)
    RemoveItem(itemClass, instanceId);
}

void Inventory::RemoveItem(const std::string& itemClass, const std::string& itemInstanceId) {
    // `Find` rather than `GetItemsOfClass`, so that removing from an unknown class does not create
    // it.
    std::unique_ptr<ItemList>* list = itemTypeInventories.Find(itemClass);
    if (!list) return;
    const auto found =
        std::ranges::find_if(**list, [&](const ItemPtr& item) { return item->InstanceId() == itemInstanceId; });
    if (found == (*list)->end()) return;
    // Held past the erase, so that the listeners still find the item alive.
    ItemPtr removed = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    (*list)->erase(found);
    // Raised after the erase, so listeners that query the inventory no longer find the item. The
    // class's list stays even when empty, which keeps references to it valid.
    OnItemRemoved.Raise(removed);
}

const Inventory::ItemList* Inventory::FindClass(const std::string& itemClass) const {
    const std::unique_ptr<ItemList>* list = itemTypeInventories.Find(itemClass);
    return list ? list->get() : nullptr;
}

// Scans in the order the items came, so with several stacks of one item id the oldest entry is
// returned.
Inventory::ItemPtr Inventory::FindFirst(const std::string& itemClass, const std::string& (Item::*key)() const,
                                        const std::string& value) const {
    const ItemList* list = FindClass(itemClass);
    if (!list) return nullptr;
    for (const ItemPtr& item : *list) {
        if (((*item).*key)() == value) return item;
    }
    return nullptr;
}

Inventory::ItemPtr Inventory::GetItem(const std::string& itemClass, const std::string& itemInstanceId) const {
    return FindFirst(itemClass, &Item::InstanceId, itemInstanceId);
}

Inventory::ItemPtr Inventory::FindItemByID(const std::string& itemClass, const std::string& itemId) const {
    return FindFirst(itemClass, &Item::Id, itemId);
}

Inventory::ItemList& Inventory::GetItemsOfClass(const std::string& itemClass) {
    // Indexing a new class leaves a null pointer in the map, which the next line fills; other
    // methods dereference the lists without a null check.
    std::unique_ptr<ItemList>& list = itemTypeInventories[itemClass];
    if (!list) list = std::make_unique<ItemList>();
    return *list;
}

void Inventory::ForEachItem(const std::function<void(const ItemPtr&)>& callback) const {
    for (const auto& [itemClass, list] : itemTypeInventories) {
        // A copy, so that a callback may take items away.
        const ItemList items = *list;
        // The copied pointers also keep each item alive, so one removed by an earlier callback is
        // still visited.
        for (const ItemPtr& item : items) callback(item);
    }
}

void Inventory::ApplyItemInstances(const std::vector<ItemInstance>* itemInstances) {
    if (!itemInstances) return;
    for (const ItemInstance& instance : *itemInstances) {
        // `held` keeps the item alive through the update: a new count of 0 makes the inventory
        // drop its own pointer while `UpdateItemInstance` is still running.
        if (ItemPtr held = GetItem(instance.ItemClass, instance.ItemInstanceId)) {
            held->UpdateItemInstance(instance);
        } else {
            AddNewItem(instance, true);
        }
    }
}

void Inventory::OnQuantityChanged(const ItemPtr& item, int, int current) {
    // Every item reports here; only this inventory's own entry is its to take out.
    if (current <= 0 && GetItem(item->ClassId(), item->InstanceId()) == item) RemoveItem(*item);
}

}  // namespace rm
