/*
 * Finds the shared look of a tier or a category. Tiers go through a map that `OnEnable` fills, or
 * the first look-up if it has not run yet; categories index their list directly by the enum's
 * value.
 */
#include "items/item_shared_data.h"

#include <stdexcept>

namespace rm {

void ItemSharedDataTier::OnEnable() {
    byTier.clear();
    for (const TierData& data : tierDatas) {
        if (byTier.Contains(data.tier)) {
            byTier.clear();
            throw std::invalid_argument(fmt::format("{}: the tier {} is listed twice", name, TierName(data.tier)));
        }
        // The map points into `tierDatas`, so `OnEnable` must run again after that vector changes.
        byTier.Add(data.tier, &data);
    }
    built = true;
}

const ItemSharedDataTier::TierData& ItemSharedDataTier::GetTierData(Tier tier) {
    if (!built) OnEnable();
    if (const TierData* const* data = byTier.Find(tier)) return **data;
    throw std::out_of_range(fmt::format("{}: no entry for the tier {}", name, TierName(tier)));
}

const ItemSharedDataCategory::CategoryData& ItemSharedDataCategory::GetCategoryData(Category category) const {
    const auto index = static_cast<std::size_t>(category);
    if (index >= categoryDatas.size()) {
        throw std::out_of_range(fmt::format("{}: no entry for the category {}", name, index));
    }
    return categoryDatas[index];
}

}  // namespace rm
