#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace rm {

/// One owned item as the back end stores it. `RemainingUses` is the quantity owned.
struct ItemInstance {
    std::string ItemId;
    /// "local-" and a GUID.
    std::string ItemInstanceId;
    /// The name of the item's category.
    std::string ItemClass;
    std::optional<int> RemainingUses;
    std::optional<std::vector<std::string>> BundleContents;
    std::optional<OrderedMap<std::string, std::string>> CustomData;

    bool operator==(const ItemInstance&) const = default;

    template <class F>
    void Fields(F&& field) {
        field("ItemId", ItemId);
        field("ItemInstanceId", ItemInstanceId);
        field("ItemClass", ItemClass);
        field("RemainingUses", RemainingUses);
        field("BundleContents", BundleContents);
        field("CustomData", CustomData);
    }
};

}  // namespace rm
