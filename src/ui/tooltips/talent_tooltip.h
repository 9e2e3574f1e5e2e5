#pragma once

#include "ui/tooltips/faded_tooltip.h"
#include "ui/tooltips/tooltip_data.h"

namespace rm {

class Text;

/// A talent's title over its description.
class TalentTooltip final : public FadedTooltip<TalentTooltipData> {
public:
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    void Show(Vec3 position, const TalentTooltipData& data) override;
};

}  // namespace rm
