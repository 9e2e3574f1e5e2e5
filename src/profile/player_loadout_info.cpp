/*
 * Builds the slots once, from the constant list of equipment classes, and changes them in place
 * afterwards, so a slot keeps its listeners as long as the loadout lives. A change is written into
 * the slot first and then announced twice: to that slot's own listeners and through the static
 * event that covers all slots.
 */
#include "profile/player_loadout_info.h"

#include "foundation/constants.h"

namespace rm {

void PlayerLoadoutInfo::EquippedSlot::AddLevel(int levels) {
    level += levels;
    OnLevelUpdated.Raise(level);
    OnLevelUpdatedOnEquippedSlot.Raise(*this, level);
}

// The old item's flag is cleared before the new one's is set; in the reverse order, equipping the
// item already there would leave it marked as unequipped.
void PlayerLoadoutInfo::EquippedSlot::EquipItem(Inventory::ItemPtr item) {
    Inventory::ItemPtr previous = std::move(inventoryItem);
    inventoryItem = item;
    if (previous) previous->IsEquipped = false;
    if (item) item->IsEquipped = true;
    OnSwitchedItem.Raise(previous, item);
    OnSwitchedItemOnEquippedSlot.Raise(*this, previous, item);
}

PlayerLoadoutInfo::PlayerLoadoutInfo(const OrderedMap<std::string, ServerResponseModel::EquippedSlotInfo>& slotsInfo) {
    for (const std::string& id : Constants::EQUIP_SLOT_CATEGORY_IDS()) {
        const ServerResponseModel::EquippedSlotInfo* info = slotsInfo.Find(id);
        slots.Add(id, std::make_unique<EquippedSlot>(id, info ? info->level : 0));
    }
}

PlayerLoadoutInfo::EquippedSlot* PlayerLoadoutInfo::GetEquippedSlot(const std::string& category) {
    std::unique_ptr<EquippedSlot>* slot = slots.Find(category);
    return slot ? slot->get() : nullptr;
}

PlayerLoadoutInfo::SerializedSlots PlayerLoadoutInfo::GetSerializedSlots() const {
    SerializedSlots serialized;
    for (const auto& [id, slot] : slots) {
        std::optional<SerializedItemInstance> item;
        if (slot->HasItemEquipped())
            item = SerializedItemInstance{slot->InventoryItem()->Id(), slot->InventoryItem()->InstanceId()};
        serialized.Add(id, std::move(item));
    }
    return serialized;
}

}  // namespace rm
