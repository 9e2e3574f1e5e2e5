/*
 * Builds item instances field by field, either new from an item definition or as a partial copy of
 * an existing instance.
 */
#include "backend/item_instance_creator.h"

#include "foundation/guid.h"
#include "items/item.h"

namespace rm {

ItemInstance ItemInstanceCreator::CreateLocal(const Item& item, int remainingUses) {
    ItemInstance instance;
    instance.ItemId = item.ID();
    instance.ItemClass = item.Category();
    instance.ItemInstanceId = "local-" + NewGuidText();
    instance.RemainingUses = remainingUses;
    return instance;
}

ItemInstance ItemInstanceCreator::CreateLocalDeepCopy(const ItemInstance& itemInstance) {
    // Copied member by member, so a member added to ItemInstance stays out of the copy until a
    // line here copies it.
    ItemInstance copy;
    copy.ItemId = itemInstance.ItemId;
    copy.ItemInstanceId = itemInstance.ItemInstanceId;
    copy.ItemClass = itemInstance.ItemClass;
    copy.RemainingUses = itemInstance.RemainingUses;
    return copy;
}

}  // namespace rm
