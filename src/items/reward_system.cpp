/*
 * Rolls a reward table into a result of item, currency and energy amounts plus modifiers. `Grant`
 * adds the guaranteed contents first, then the weighted draws; both pass through
 * `GrantRewardContents`, so amounts for the same id add up. The item database must be assigned
 * before `Grant`, since item sets pick their items from it. Rolling also writes corrected limits
 * back into the table, so the caller's `Reward` can change.
 */
#include "items/reward_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "items/amounts.h"

namespace rm {
namespace {

void AddTo(OrderedMap<std::string, int>& amounts, const std::string& key, int amount) {
    int& total = amounts[key];
    total = AddAmounts(total, amount);
}

// Tags combine with "and", the values of one tag with "or": if A allows x or y and B allows z, an
// item with A = y and B = z matches, while one without B does not.
bool Matches(const IItem& item, const OrderedMap<std::string, OrderedSet<std::string>>& sets) {
    return std::ranges::all_of(sets, [&](const auto& tag) {
        const OrderedSet<std::string>* values = item.Sets().Find(tag.first);
        return values && std::ranges::any_of(*values, [&](const std::string& v) { return tag.second.Contains(v); });
    });
}

}  // namespace

RewardSystem::GrantResult RewardSystem::Grant(Reward& reward) {
    GrantResult result;
    if (!database) throw std::logic_error("The database must be assigned using 'SetItemDatabase' first");
    GrantRewardContents(reward.guaranteed, result);
    if (!reward.weighted.empty()) {
        const int total = reward.totalWeight ? *reward.totalWeight : CalculateTotalWeight(reward.weighted);
        GrantWeightedRewards(reward, total, result);
    }
    return result;
}

// Adds the second result into the first and returns that same object, so the caller's first result
// changes. A null first result is replaced by a new one; a null second adds nothing.
std::shared_ptr<RewardSystem::GrantResult> RewardSystem::Merge(std::shared_ptr<GrantResult> resultOne,
                                                               const std::shared_ptr<GrantResult>& resultTwo) {
    if (!resultOne) resultOne = std::make_shared<GrantResult>();
    if (!resultTwo) return resultOne;
    for (const auto& [id, amount] : resultTwo->items) AddTo(resultOne->items, id, amount);
    for (const auto& [code, amount] : resultTwo->virtualCurrencies) AddTo(resultOne->virtualCurrencies, code, amount);
    for (const auto& [code, amount] : resultTwo->energies) AddTo(resultOne->energies, code, amount);
    // The second result must carry no modifiers; those of the first stay as they are.
    if (!resultTwo->modifiers.empty()) throw std::logic_error("Reward modifier");
    return resultOne;
}

void RewardSystem::GrantRewardContents(RewardContents& contents, GrantResult& result) {
    for (const auto& [id, item] : contents.items) {
        AddTo(result.items, id, GetRandomAmount(item.min, item.max, item.multiple));
    }
    for (RewardItemSet& set : contents.itemSets) GrantItemsFromSet(set, result);
    for (const auto& [code, range] : contents.virtualCurrencies) {
        AddTo(result.virtualCurrencies, code, GetRandomAmount(range.min, range.max, range.multiple));
    }
    for (const auto& [code, range] : contents.energies) {
        AddTo(result.energies, code, GetRandomAmount(range.min, range.max, range.multiple));
    }
    // Modifiers are appended without rolling or merging, so one granted twice appears twice.
    result.modifiers.insert(result.modifiers.end(), contents.rewardModifiers.begin(), contents.rewardModifiers.end());
}

int RewardSystem::CalculateTotalWeight(const std::vector<RewardContents>& weighted) {
    int total = 0;
    for (const RewardContents& entry : weighted) total = AddAmounts(total, entry.weight);
    return total;
}

void RewardSystem::GrantWeightedRewards(Reward& reward, int totalWeight, GrantResult& result) {
    reward.maxRepeatRolls = std::max(reward.maxRepeatRolls, 0);
    // A table with weighted entries gets at least one draw, even when it asks for none.
    if (reward.maxRolls <= 0) reward.maxRolls = 1;
    std::vector<int> counts(reward.weighted.size(), 0);
    for (int roll = 0; roll < reward.maxRolls; ++roll) {
        RewardContents* entry = SelectWeightedReward(reward.weighted, totalWeight);
        if (!entry) continue;
        // The entry's distance from the start of the vector is its index, so `weighted` must not
        // be resized during the rolls.
        int& count = counts[entry - reward.weighted.data()];
        // An exhausted entry loses the roll rather than drawing again.
        if (count > reward.maxRepeatRolls) continue;
        ++count;
        GrantRewardContents(*entry, result);
    }
}

RewardContents* RewardSystem::SelectWeightedReward(std::vector<RewardContents>& weighted, int totalWeight) {
    if (weighted.empty()) return nullptr;
    const int draw = Random::Int(0, std::max(totalWeight, 0));
    int sum = 0;
    for (RewardContents& entry : weighted) {
        sum = AddAmounts(sum, entry.weight);
        // With weights 30 and 50, draws 0 to 29 take the first entry and 30 to 79 the second; if
        // the total is 100, draws from 80 up take none. An entry of weight 0 adds no range of its
        // own.
        if (draw < sum) return &entry;
    }
    return nullptr;
}

// Picks a multiple of `multiple` between the adjusted limits. With 5, 27 and 10, the lower limit
// rises to 10 and the upper is rounded to the nearest multiple, 30, so the result is 10, 20 or 30
// and can exceed `max`. Limits of 0 and 0 mean one piece, and a minimum of 0 below a positive
// maximum counts as 1.
int RewardSystem::GetRandomAmount(int min, int max, int multiple) {
    if (min == 0) {
        if (max == 0) return 1;
        min = max > 0 ? 1 : 0;
    }
    if (multiple < 2) multiple = 1;
    const int lower = min % multiple == 0 ? min : min / multiple * multiple + multiple;
    const int upper = multiple * RoundToInt(static_cast<float>(max) / static_cast<float>(multiple));
    // Happens when no multiple fits the range: 12 to 14 in tens gives 20 and 10, and the result is
    // 20.
    if (upper < lower) return lower;
    return lower + multiple * Random::Int(0, (upper - lower) / multiple + 1);
}

void RewardSystem::GrantItemsFromSet(RewardItemSet& rewardItemSet, GrantResult& result) {
    // Without tags `Matches` would accept every item, so an empty set grants nothing instead.
    if (rewardItemSet.sets.empty()) return;
    std::vector<const IItem*> candidates;
    for (const IItem* item : *database) {
        if (Matches(*item, rewardItemSet.sets)) candidates.push_back(item);
    }
    if (candidates.empty()) return;

    int amount = GetRandomAmount(rewardItemSet.min, rewardItemSet.max, rewardItemSet.multiple);
    // The amount is handed out in equal steps: 10 at a ratio of 0.25 gives a step of 3, so three
    // draws of 3 and a remainder of 1.
    int step = CeilToInt(std::clamp(rewardItemSet.amountStepRatio, 0.01f, 1.0f) * static_cast<float>(amount));
    // A step of 0, which an amount of 0 gives, would keep the loop below from ending.
    if (step < 2) step = 1;
    rewardItemSet.maxDistinctItems = std::max(rewardItemSet.maxDistinctItems, 0);

    std::vector<const IItem*> chosen;
    while (amount >= step) {
        const IItem* item = Random::Pick(candidates);
        AddTo(result.items, item->ID(), step);
        if (std::ranges::find(chosen, item) == chosen.end()) chosen.push_back(item);
        amount -= step;
        if (rewardItemSet.maxDistinctItems > 0 && static_cast<int>(chosen.size()) >= rewardItemSet.maxDistinctItems) {
            // From here on draws come only from items already chosen, so the number of distinct
            // items stops growing while the rest of the amount is still handed out.
            candidates = chosen;
        }
    }
    // The remainder is smaller than one step and goes to an item already chosen, which keeps the
    // limit on distinct items.
    if (amount > 0) AddTo(result.items, Random::Pick(chosen)->ID(), amount);
}

}  // namespace rm
