#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace rm {

/// What the reward tables and the roll results have in common, so that screens and the back end can take either.
class IReward {
public:
    virtual ~IReward() = default;
};

struct RewardRangeInt {
    int min = 0;
    int max = 0;
    int multiple = 0;

    template <class F>
    void Fields(F&& field) {
        field("min", min);
        field("max", max);
        field("multiple", multiple);
    }
};

struct RewardRangeFloat {
    float min = 0;
    float max = 0;
    float multiple = 0;

    template <class F>
    void Fields(F&& field) {
        field("min", min);
        field("max", max);
        field("multiple", multiple);
    }
};

struct RewardStringPropertyOption {
    int weight = 0;

    template <class F>
    void Fields(F&& field) {
        field("weight", weight);
    }
};

struct RewardStringProperty {
    std::optional<int> totalWeight;
    OrderedMap<std::string, RewardStringPropertyOption> options;

    template <class F>
    void Fields(F&& field) {
        field("totalWeight", totalWeight);
        field("options", options);
    }
};

/// One item of a table. The properties travel with it; the roll does not read them.
struct RewardItem {
    int min = 0;
    int max = 0;
    int multiple = 0;
    OrderedMap<std::string, RewardStringProperty> stringProperties;
    OrderedMap<std::string, RewardRangeFloat> numericProperties;

    template <class F>
    void Fields(F&& field) {
        field("min", min);
        field("max", max);
        field("multiple", multiple);
        field("stringProperties", stringProperties);
        field("numericProperties", numericProperties);
    }
};

/// An amount spread over the items that carry the given tags.
struct RewardItemSet {
    /// Tag -> the values allowed for it; an item must match every tag.
    OrderedMap<std::string, OrderedSet<std::string>> sets;
    int min = 0;
    int max = 0;
    int multiple = 0;
    /// 0 places no limit.
    int maxDistinctItems = 0;
    /// The share of the whole amount given at each draw.
    float amountStepRatio = 0;

    template <class F>
    void Fields(F&& field) {
        field("sets", sets);
        field("min", min);
        field("max", max);
        field("multiple", multiple);
        field("maxDistinctItems", maxDistinctItems);
        field("amountStepRatio", amountStepRatio);
    }
};

struct RewardModifier {
    std::string id;
    std::string type;
    std::string operatorName;
    RewardRangeFloat value;
    RewardRangeFloat durationSec;

    template <class F>
    void Fields(F&& field) {
        field("id", id);
        field("type", type);
        field("operator", operatorName);
        field("value", value);
        field("durationSec", durationSec);
    }
};

/// One set of amounts: the guaranteed part of a table, or one weighted entry of it.
struct RewardContents {
    OrderedMap<std::string, RewardItem> items;
    std::vector<RewardItemSet> itemSets;
    OrderedMap<std::string, RewardRangeInt> virtualCurrencies;
    OrderedMap<std::string, RewardRangeInt> energies;
    std::vector<RewardModifier> rewardModifiers;
    /// Counts only for a weighted entry.
    int weight = 0;

    template <class F>
    void Fields(F&& field) {
        field("items", items);
        field("itemSets", itemSets);
        field("virtualCurrencies", virtualCurrencies);
        field("energies", energies);
        field("rewardModifiers", rewardModifiers);
        field("weight", weight);
    }
};

/// A reward table: the guaranteed contents, then `maxRolls` draws among the weighted entries, each entry granted at
/// most `maxRepeatRolls` + 1 times. A `totalWeight` above the entries' sum leaves the rest of each draw empty.
struct Reward final : IReward {
    RewardContents guaranteed;
    std::vector<RewardContents> weighted;
    int maxRolls = 0;
    int maxRepeatRolls = 0;
    std::optional<int> totalWeight;

    template <class F>
    void Fields(F&& field) {
        field("guaranteed", guaranteed);
        field("weighted", weighted);
        field("maxRolls", maxRolls);
        field("maxRepeatRolls", maxRepeatRolls);
        field("totalWeight", totalWeight);
    }
};

}  // namespace rm
