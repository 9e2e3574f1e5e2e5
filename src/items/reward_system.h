#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "items/i_item.h"
#include "items/reward.h"

namespace rm {

/// What a roll gave, which screens show and the back end applies.
class IRewardGrantResult {
public:
    virtual ~IRewardGrantResult() = default;
};

/// Rolls reward tables into amounts, with the game's one random generator, and adds results together. Item sets
/// choose among the items of its database, which the item registry hands over at start-up.
class RewardSystem {
public:
    struct GrantResult final : IRewardGrantResult {
        OrderedMap<std::string, int> items;
        OrderedMap<std::string, int> virtualCurrencies;
        OrderedMap<std::string, int> energies;
        std::vector<RewardModifier> modifiers;

        template <class F>
        void Fields(F&& field) {
            field("items", items);
            field("virtualCurrencies", virtualCurrencies);
            field("energies", energies);
            field("modifiers", modifiers);
        }
    };

    static void SetItemDatabase(std::vector<const IItem*> items) { database = std::move(items); }
    static bool HasItemDatabase() { return database.has_value(); }

    /// Writes the corrected `maxRolls`, `maxRepeatRolls` and `maxDistinctItems` back into the table. Throws when no
    /// database has been set.
    static GrantResult Grant(Reward& reward);
    /// Adds the second result's amounts to the first, made when absent, and answers it. Modifiers cannot be merged:
    /// that throws, after the amounts are added.
    static std::shared_ptr<GrantResult> Merge(std::shared_ptr<GrantResult> resultOne,
                                              const std::shared_ptr<GrantResult>& resultTwo);

private:
    friend class RewardSystemTest;

    static void GrantRewardContents(RewardContents& contents, GrantResult& result);
    static int CalculateTotalWeight(const std::vector<RewardContents>& weighted);
    static void GrantWeightedRewards(Reward& reward, int totalWeight, GrantResult& result);
    static RewardContents* SelectWeightedReward(std::vector<RewardContents>& weighted, int totalWeight);
    /// One of the multiples of `multiple` between `min`, rounded up, and `max`, rounded half to even.
    static int GetRandomAmount(int min, int max, int multiple);
    static void GrantItemsFromSet(RewardItemSet& rewardItemSet, GrantResult& result);

    static inline std::optional<std::vector<const IItem*>> database;
};

}  // namespace rm
