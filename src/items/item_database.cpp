/*
 * Registers the definitions and lends the reward system pointers to the resulting items, in list
 * order; the registry keeps ownership.
 */
#include "items/item_database.h"

#include "items/item.h"
#include "items/reward_system.h"

namespace rm {

void ItemDatabase::Initialize() const {
    if (Item::CountAll() > 0) return;
    std::vector<const IItem*> registered;
    registered.reserve(items.size());
    for (const Ref<ItemDefinition>& definition : items) registered.push_back(&Item::Register(definition));
    RewardSystem::SetItemDatabase(std::move(registered));
}

}  // namespace rm
