/*
 * Fills the pop-up from the talent in the push parameter, then hands over to the base screen.
 */
#include "meta/talents/talent_gain_pop_up_screen.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"

namespace rm {

void TalentGainPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form of any_cast gives null for another type instead of throwing; then the
    // widgets keep their content.
    if (const auto* params = std::any_cast<InfoParams>(&parameter); params && params->talent) {
        const TalentData& talent = *params->talent;
        iconImage->sprite = talent.icon;
        titleText->SetText(Localization::Get(talent.title.table, talent.title.key));
        descriptionText->SetText(Localization::Get(talent.description.table, talent.description.key));
    }
    PopUpScreen::OnShow(parameter);
}

}  // namespace rm
