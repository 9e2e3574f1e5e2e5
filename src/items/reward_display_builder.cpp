/*
 * Flattens the guaranteed part of a reward table into display entries. Both
 * `CreateItemDisplayInfos` overloads empty the shared buffer, then append items, item sets,
 * currencies and energies in that order, so the rolled and the authored form of a table are shown
 * alike. Single ids are resolved to item definitions in `AddItem`, while item sets get theirs from
 * the mapping that `FirstMatch` selects. Entries that lead to the same item are not merged.
 */
#include "items/reward_display_builder.h"

#include <algorithm>

#include "items/item.h"
#include "items/virtual_currency_to_item_id_mapper.h"

namespace rm {
namespace {

// A set that does not list the tag fails the condition, even though it places no limit on that
// tag.
bool Matches(const RewardDisplayBuilder::ItemSetCondition& condition, const RewardItemSet& set) {
    const OrderedSet<std::string>* allowed = set.sets.Find(condition.setId);
    return allowed && allowed->Contains(condition.value);
}

// The authored form keeps its tags as a list, so a tag may occur in several entries; one that
// allows the value is enough.
bool Matches(const RewardDisplayBuilder::ItemSetCondition& condition, const AuthoredRewardItemSet& set) {
    return std::ranges::any_of(set.sets, [&](const AuthoredItemSetDropInfo& entry) {
        return entry.id == condition.setId && std::ranges::find(entry.sets, condition.value) != entry.sets.end();
    });
}

// Serves both forms of item set, with the type of `set` choosing the `Matches` overload. The
// result refers to an element of `list` or to `fallback`, so it is valid only as long as those
// are.
template <class Set>
const RewardDisplayBuilder::ItemDisplayInfo& FirstMatch(const std::vector<RewardDisplayBuilder::ItemSetMapping>& list,
                                                        const RewardDisplayBuilder::ItemDisplayInfo& fallback,
                                                        const Set& set) {
    for (const auto& mapping : list) {
        // True for a mapping without conditions, so such a mapping ends the search and hides those
        // after it; it belongs last in the list.
        const bool all =
            std::ranges::all_of(mapping.conditions, [&](const auto& condition) { return Matches(condition, set); });
        if (all) return mapping.displayInfo;
    }
    return fallback;
}

}  // namespace

const std::vector<RewardDisplayBuilder::ItemDisplayInfo>& RewardDisplayBuilder::CreateItemDisplayInfos(
    const Reward& reward) {
    ClearedBuffer();
    const RewardContents& contents = reward.guaranteed;
    for (const auto& [itemId, item] : contents.items) AddItem(itemId, DisplayType::ITEM, item.min, item.max);
    for (const RewardItemSet& set : contents.itemSets) AddSet(MappingFor(set), set.min, set.max);
    // Currencies and energies have codes rather than item ids, so each code is translated to the
    // item that stands for it before the look-up.
    for (const auto& [code, range] : contents.virtualCurrencies) {
        AddItem(VirtualCurrencyToItemIdMapper::Get(code), DisplayType::VIRTUAL_CURRENCY, range.min, range.max);
    }
    for (const auto& [code, range] : contents.energies) {
        AddItem(VirtualCurrencyToItemIdMapper::Get(code), DisplayType::ENERGY, range.min, range.max);
    }
    return itemDisplayInfoBuffer;
}

const std::vector<RewardDisplayBuilder::ItemDisplayInfo>& RewardDisplayBuilder::CreateItemDisplayInfos(
    const AuthoredReward& reward) {
    ClearedBuffer();
    const AuthoredRewardContents& contents = reward.guaranteed;
    for (const auto& item : contents.items) AddItem(item.itemId, DisplayType::ITEM, item.min, item.max);
    for (const auto& set : contents.itemSets) AddSet(MappingFor(set), set.min, set.max);
    for (const auto& range : contents.virtualCurrencies) {
        AddItem(VirtualCurrencyToItemIdMapper::Get(range.id), DisplayType::VIRTUAL_CURRENCY, range.info.min,
                range.info.max);
    }
    for (const auto& range : contents.energies) {
        AddItem(VirtualCurrencyToItemIdMapper::Get(range.id), DisplayType::ENERGY, range.info.min, range.info.max);
    }
    return itemDisplayInfoBuffer;
}

const RewardDisplayBuilder::ItemDisplayInfo& RewardDisplayBuilder::MappingFor(const RewardItemSet& set) const {
    return FirstMatch(itemSetMapping, itemSetFallbackDisplay, set);
}

const RewardDisplayBuilder::ItemDisplayInfo& RewardDisplayBuilder::MappingFor(const AuthoredRewardItemSet& set) const {
    return FirstMatch(itemSetMapping, itemSetFallbackDisplay, set);
}

void RewardDisplayBuilder::AddItem(const std::string& itemId, DisplayType type, int min, int max) {
    const Item* item = Item::Get(itemId);
    if (!item) return;
    // The amounts are the table's own limits, without the adjustments that
    // `RewardSystem::GetRandomAmount` makes when rolling.
    itemDisplayInfoBuffer.push_back(
        {.itemDefinition = item->Definition(), .displayType = type, .amountMin = min, .amountMax = max});
}

// Takes only the item and the type from the mapping; the amounts come from the set, and any
// written in the mapping are ignored. The mapping lies outside the buffer, so growth of the buffer
// cannot invalidate it.
void RewardDisplayBuilder::AddSet(const ItemDisplayInfo& mapping, int min, int max) {
    itemDisplayInfoBuffer.push_back({.itemDefinition = mapping.itemDefinition,
                                     .displayType = mapping.displayType,
                                     .amountMin = min,
                                     .amountMax = max});
}

std::vector<RewardDisplayBuilder::ItemDisplayInfo>& RewardDisplayBuilder::ClearedBuffer() {
    // Clearing a vector keeps its capacity, so once the buffer has room for eight entries this no
    // longer allocates and later calls reuse the storage.
    if (itemDisplayInfoBuffer.capacity() < initialCapacity) itemDisplayInfoBuffer.reserve(initialCapacity);
    itemDisplayInfoBuffer.clear();
    return itemDisplayInfoBuffer;
}

}  // namespace rm
