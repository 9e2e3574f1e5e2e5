#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "foundation/random_weighted.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class OutcomeSO;

/// The outcomes that one grade of luck may bring, for each time of day an expedition can happen in.
struct LuckBasedDayStageOutcomeMapping {
    LuckType luckType = LuckType::BadOne;
    std::vector<Ref<OutcomeSO>> MorningOutcomes;
    std::vector<Ref<OutcomeSO>> AfternoonOutcomes;
    std::vector<Ref<OutcomeSO>> EveningOutcomes;
};

/// What an expedition that ends in luck draws: first the grade, then one of that grade's outcomes for the time of
/// day.
class ExpeditionOutcomeConfigSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    RandomWeighted<LuckType> randomWeightedLuckType;
    /// One for every grade that can be drawn, each list not empty.
    std::vector<LuckBasedDayStageOutcomeMapping> outcomeMappings;
};

}  // namespace rm
