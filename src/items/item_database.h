#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "items/item_definition.h"

namespace rm {

/// Every item definition of the game. Made into the item registry, and the reward tables' item database, once per
/// process when start-up begins.
class ItemDatabase final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<Ref<ItemDefinition>> items;

    /// Does nothing once the registry holds an item, so a soft restart keeps the registry and its catalogue data.
    void Initialize() const;
};

}  // namespace rm
