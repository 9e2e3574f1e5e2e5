#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "run/outcomes/outcome_modifier.h"

namespace rm {

/// What happened, for the day log, and what it does to the run, in chip order.
class OutcomeSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    LocalizedString logMessage;
    std::vector<Ref<OutcomeModifier>> modifiers;
};

}  // namespace rm
