#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "foundation/random_weighted.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class OutcomeSO;
class Sprite;

/// One container the hero may find on the road: how it looks, what the log and the two choices say, how likely it
/// is to open, what a failed try costs, and how lucky its loot may be.
class ExpeditionScavengeSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* sprite = nullptr;
    LocalizedString questionLogMessage;
    LocalizedString questionOptionIgnore;
    LocalizedString questionOptionTry;
    LocalizedString ignoreLogMessage;
    /// From 0 to 1.
    float successChance = 0.5f;
    /// Not empty.
    std::vector<Ref<OutcomeSO>> failOutcomes;
    RandomWeighted<LuckType> luckTypePool;
};

}  // namespace rm
