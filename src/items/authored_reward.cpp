/*
 * Copies a designer's lists into the maps and sets of a `Reward`. `ToReward` passes the guaranteed
 * part and each non-empty weighted entry through `ToRewardContents`, and the authored data stays
 * unchanged.
 */
#include "items/authored_reward.h"

namespace rm {
namespace {

OrderedMap<std::string, RewardRangeInt> ToRanges(const std::vector<AuthoredRewardRangeDropInfo>& entries) {
    OrderedMap<std::string, RewardRangeInt> ranges;
    for (const AuthoredRewardRangeDropInfo& entry : entries) ranges[entry.id] = entry.info;
    return ranges;
}

}  // namespace

RewardContents AuthoredRewardContents::ToRewardContents() const {
    RewardContents contents;
    contents.weight = weight;
    for (const AuthoredRewardItemDropInfo& item : items) {
        contents.items[item.itemId] = RewardItem{item.min, item.max, item.multiple, {}, {}};
    }
    for (const AuthoredRewardItemSet& authored : itemSets) {
        RewardItemSet& set = contents.itemSets.emplace_back();
        set.min = authored.min;
        set.max = authored.max;
        set.multiple = authored.multiple;
        set.maxDistinctItems = authored.maxDistinctItems;
        set.amountStepRatio = authored.amountStepRatio;
        for (const AuthoredItemSetDropInfo& tag : authored.sets) {
            // The empty set is assigned before filling, so a repeated tag replaces the earlier
            // values and does not merge with them: "a" with {x}, then "a" with {y}, leaves {y}.
            OrderedSet<std::string>& values = set.sets[tag.id] = {};
            for (const std::string& value : tag.sets) values.Add(value);
        }
    }
    contents.virtualCurrencies = ToRanges(virtualCurrencies);
    contents.energies = ToRanges(energies);
    return contents;
}

Reward AuthoredReward::ToReward() const {
    Reward reward;
    reward.guaranteed = guaranteed.ToRewardContents();
    reward.maxRolls = maxRolls;
    reward.maxRepeatRolls = maxRepeatRolls;
    // An authored total is copied as it stands, even if entries are dropped below: weights 60 and
    // 40 with a total of 100 keep 100 when the 40 is empty.
    if (totalWeight > 0) reward.totalWeight = totalWeight;
    for (const AuthoredRewardContents& entry : weighted) {
        if (!entry.IsEmpty()) reward.weighted.push_back(entry.ToRewardContents());
    }
    return reward;
}

}  // namespace rm
