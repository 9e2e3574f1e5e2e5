/*
 * Copies the inventory instance by instance in its stored order, and hands the whole record to the
 * temporary save. The instantiation at the end compiles the record's JSON code here, where its
 * definitions are included.
 */
#include "backend/player_context_inventory.h"

#include "backend/item_instance_creator.h"
#include "foundation/saves/data_persistence.h"
#include "items/record_json.ipp"

namespace rm {

std::vector<ItemInstance> PlayerContextInventory::GetInventoryDeepCopy() const {
    std::vector<ItemInstance> copies;
    copies.reserve(userInventory.size());
    for (const ItemInstance& instance : userInventory)
        copies.push_back(ItemInstanceCreator::CreateLocalDeepCopy(instance));
    return copies;
}

void PlayerContextInventory::WriteTemporary() const {
    DataPersistence::WriteTemporary(FileName(), *this, IsBase64());
}

template struct RecordJsonText<PlayerContextInventory>;

}  // namespace rm
