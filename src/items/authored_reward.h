#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "items/reward.h"

namespace rm {

struct AuthoredRewardItemDropInfo {
    std::string itemId;
    int min = 0;
    int max = 0;
    int multiple = 0;
};

struct AuthoredItemSetDropInfo {
    /// The tag.
    std::string id;
    /// The values allowed for it.
    std::vector<std::string> sets;
};

struct AuthoredRewardItemSet {
    std::vector<AuthoredItemSetDropInfo> sets;
    int min = 0;
    int max = 0;
    int multiple = 0;
    int maxDistinctItems = 0;
    float amountStepRatio = 0.01f;
};

struct AuthoredRewardRangeDropInfo {
    /// The currency or energy code.
    std::string id;
    RewardRangeInt info;
};

struct AuthoredRewardContents {
    std::vector<AuthoredRewardItemDropInfo> items;
    std::vector<AuthoredRewardItemSet> itemSets;
    std::vector<AuthoredRewardRangeDropInfo> virtualCurrencies;
    std::vector<AuthoredRewardRangeDropInfo> energies;
    int weight = 0;

    /// Lists become maps, a repeated id keeping its last entry. Modifiers cannot be authored.
    RewardContents ToRewardContents() const;
    bool IsEmpty() const { return items.empty() && itemSets.empty() && virtualCurrencies.empty() && energies.empty(); }
};

/// A reward table as a designer writes it in content, in lists rather than maps.
struct AuthoredReward final : IReward {
    AuthoredRewardContents guaranteed;
    std::vector<AuthoredRewardContents> weighted;
    int maxRolls = 1;
    int maxRepeatRolls = 0;
    /// 0 leaves the total to the sum of the weights.
    int totalWeight = 0;

    /// Weighted entries that give nothing are dropped with their weight.
    Reward ToReward() const;
};

class AuthoredRewardSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
    AuthoredReward authoredReward;
};

}  // namespace rm
