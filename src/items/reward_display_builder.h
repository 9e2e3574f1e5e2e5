#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "items/authored_reward.h"
#include "items/reward.h"

namespace rm {

class ItemDefinition;

/// What a reward entry or a granted card stands for. The values are shared with the card lists of grants.
enum class DisplayType { ITEM = 0, VIRTUAL_CURRENCY = 1, ENERGY = 2, MODIFIER = 3 };

/// Turns what a reward table guarantees into a flat list of entries to draw, one slot each, so that tooltips, login
/// days, talent checkpoints and privilege cards never read reward tables themselves. Weighted contents and modifiers
/// are not shown. An item set is drawn as the first mapping whose conditions it meets, or as the fallback.
class RewardDisplayBuilder final : public DataAsset {
public:
    struct ItemDisplayInfo {
        Ref<ItemDefinition> itemDefinition;
        DisplayType displayType = DisplayType::ITEM;
        std::optional<int> amountMin;
        std::optional<int> amountMax;
    };

    /// The item set must allow `value` under the tag `setId` ("tier", "category").
    struct ItemSetCondition {
        std::string setId;
        std::string value;
    };

    /// A set that meets every condition is drawn as `displayInfo`'s item and type. No conditions meets every set.
    struct ItemSetMapping {
        std::vector<ItemSetCondition> conditions;
        ItemDisplayInfo displayInfo;
    };

    using DataAsset::DataAsset;

    /// In priority order.
    std::vector<ItemSetMapping> itemSetMapping;
    ItemDisplayInfo itemSetFallbackDisplay;

    /// The entries of the reward's guaranteed part: items, item sets, currencies, energies. Ids that no item has are
    /// skipped. The list is this builder's own and is refilled by the next call, so use it before asking again.
    const std::vector<ItemDisplayInfo>& CreateItemDisplayInfos(const Reward& reward);
    const std::vector<ItemDisplayInfo>& CreateItemDisplayInfos(const AuthoredReward& reward);

private:
    static constexpr std::size_t initialCapacity = 8;

    const ItemDisplayInfo& MappingFor(const RewardItemSet& set) const;
    const ItemDisplayInfo& MappingFor(const AuthoredRewardItemSet& set) const;
    void AddItem(const std::string& itemId, DisplayType type, int min, int max);
    void AddSet(const ItemDisplayInfo& mapping, int min, int max);
    std::vector<ItemDisplayInfo>& ClearedBuffer();

    std::vector<ItemDisplayInfo> itemDisplayInfoBuffer;
};

}  // namespace rm
