#pragma once

#include <string>

#include "items/reward.h"

namespace rm {

/// What a tooltip is asked to show. The controller picks the tooltip by the record's kind, so a caller makes the
/// kind it needs, fills it and hands it to `TooltipController::Show`, which is done with it when it returns.
struct TooltipData {
    virtual ~TooltipData() = default;

protected:
    TooltipData() = default;
    TooltipData(const TooltipData&) = default;
    TooltipData& operator=(const TooltipData&) = default;
};

/// What a reward holds: a mission milestone's, a stage chest's.
struct RewardTooltipData : TooltipData {
    Reward reward;
};

/// A talent checkpoint's title and description, already in the player's language.
struct TalentTooltipData : TooltipData {
    std::string title;
    std::string description;
};

}  // namespace rm
