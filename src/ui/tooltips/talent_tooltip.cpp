/*
 * Fills the talent panel's two texts, then hands over to the shared fade-in.
 */
#include "ui/tooltips/talent_tooltip.h"

#include "engine/text/text.h"

namespace rm {

void TalentTooltip::Show(Vec3 position, const TalentTooltipData& data) {
    titleText->SetText(data.title);
    descriptionText->SetText(data.description);
    FadeIn(position);
}

}  // namespace rm
