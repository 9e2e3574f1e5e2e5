#pragma once

#include <vector>

#include "ui/tooltips/faded_tooltip.h"
#include "ui/tooltips/tooltip_data.h"

namespace rm {

class ModularSceneObject;
class RewardDisplayBuilder;

/// What a reward holds, one item slot for each thing it surely gives, in the reward's order; the slots it does not
/// need are hidden.
class RewardTooltip final : public FadedTooltip<RewardTooltipData> {
public:
    Ref<RewardDisplayBuilder> displayBuilder;
    /// As many as the largest reward shown has entries.
    std::vector<Ref<ModularSceneObject>> itemSlots;

    /// Throws for a reward with more entries than there are slots, which is a mistake in the data.
    void Show(Vec3 position, const RewardTooltipData& data) override;
};

}  // namespace rm
