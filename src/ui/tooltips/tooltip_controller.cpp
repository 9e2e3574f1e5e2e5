/*
 * Shows one tooltip at a time: Show hides the current one, picks a panel by the record's dynamic
 * type and remembers it in currentTooltip, which is how HideTooltip knows what to close.
 */
#include "ui/tooltips/tooltip_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "ui/tooltips/reward_tooltip.h"
#include "ui/tooltips/talent_tooltip.h"

namespace rm {

void TooltipController::OnCreated() {
    instance = this;
    // No tooltip is current yet, so this only turns the canvas off.
    HideTooltip();
}

void TooltipController::Show(Vec3 position, const TooltipData* data) {
    HideTooltip();
    canvas->SetEnabled(true);
    // A dynamic_cast of null gives null, so a missing record fails both tests and reaches the
    // warning.
    if (const auto* reward = dynamic_cast<const RewardTooltipData*>(data)) {
        rewardTooltip->Show(position, *reward);
        currentTooltip = rewardTooltip;
    } else if (const auto* talent = dynamic_cast<const TalentTooltipData*>(data)) {
        talentTooltip->Show(position, *talent);
        currentTooltip = talentTooltip;
    } else {
        Log::Warning("TooltipController: Unsupported TooltipData type.");
    }
}

void TooltipController::HideTooltip() {
    if (currentTooltip) currentTooltip->Hide();
    currentTooltip = nullptr;
    canvas->SetEnabled(false);
}

}  // namespace rm
