#pragma once

#include "items/item_instance.h"

namespace rm {

class Item;

/// Makes the instances that the back end hands out and keeps.
class ItemInstanceCreator {
public:
    /// A new instance of the item with a new "local-" id and `remainingUses`, also when that is 0.
    static ItemInstance CreateLocal(const Item& item, int remainingUses);
    /// The same ids, class and uses; bundle contents and custom data stay behind.
    static ItemInstance CreateLocalDeepCopy(const ItemInstance& itemInstance);
};

}  // namespace rm
