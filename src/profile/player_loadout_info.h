#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/records/progress_records.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "profile/inventory.h"

namespace rm {

/// The hero's equipment slots, one per equipment class. A slot's level belongs to the slot, not to the item in it:
/// it is the back end's ("equipped_slots_info"), while which item sits in which slot is the client's own, kept in
/// the player's file. An item's `IsEquipped` is true exactly while it is some slot's item.
class PlayerLoadoutInfo final {
public:
    class EquippedSlot final {
    public:
        explicit EquippedSlot(std::string id, int level) : id(std::move(id)), level(level) {}

        /// The new level.
        Event<int> OnLevelUpdated;
        /// The previous item and the new one, either of which may be null.
        Event<Inventory::ItemPtr, Inventory::ItemPtr> OnSwitchedItem;

        /// The equipment class.
        const std::string& Id() const { return id; }
        const Inventory::ItemPtr& InventoryItem() const { return inventoryItem; }
        bool HasItemEquipped() const { return inventoryItem != nullptr; }
        int Level() const { return level; }

        /// Unbounded: the screens offer a level-up only below the maximum.
        void AddLevel(int levels);
        /// The item's class is the caller's to match. Equipping the item already there reports it on both sides.
        void EquipItem(Inventory::ItemPtr item);
        void UnequipItem() { EquipItem(nullptr); }

    private:
        std::string id;
        Inventory::ItemPtr inventoryItem;
        int level = 0;
    };

    /// An equipped item as the player's file keeps it.
    struct SerializedItemInstance {
        std::string ItemId;
        std::string ItemInstanceId;

        bool operator==(const SerializedItemInstance&) const = default;

        template <class F>
        void Fields(F&& field) {
            field("ItemId", ItemId);
            field("ItemInstanceId", ItemInstanceId);
        }
    };

    using SerializedSlots = OrderedMap<std::string, std::optional<SerializedItemInstance>>;

    static inline Event<EquippedSlot&, int> OnLevelUpdatedOnEquippedSlot;
    static inline Event<EquippedSlot&, Inventory::ItemPtr, Inventory::ItemPtr> OnSwitchedItemOnEquippedSlot;

    /// Every slot, empty, at its level in `slotsInfo` or 0; other ids are ignored.
    explicit PlayerLoadoutInfo(const OrderedMap<std::string, ServerResponseModel::EquippedSlotInfo>& slotsInfo = {});

    /// Null for anything but an equipment class.
    EquippedSlot* GetEquippedSlot(const std::string& category);
    const OrderedMap<std::string, std::unique_ptr<EquippedSlot>>& Slots() const { return slots; }
    /// One member per slot, in slot order; none for an empty slot.
    SerializedSlots GetSerializedSlots() const;

private:
    OrderedMap<std::string, std::unique_ptr<EquippedSlot>> slots;
};

}  // namespace rm
