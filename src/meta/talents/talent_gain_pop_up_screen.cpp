#include "meta/talents/talent_gain_pop_up_screen.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/sequence.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {

void TalentGainPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* params = std::any_cast<InfoParams>(&parameter); params && params->talent) {
        const TalentData& talent = *params->talent;
        iconImage->sprite = talent.icon;
        titleText->SetText(Localization::Get(talent.title.table, talent.title.key));
        descriptionText->SetText(Localization::Get(talent.description.table, talent.description.key));
    }
    PopUpScreen::OnShow(parameter);
}

void TalentGainPopUpScreen::OnTouchBackground() {
    if (canDismiss) PopUpScreen::OnTouchBackground();
}

void TalentGainPopUpScreen::EnableAndAnimateGuideText() {
    Sequence::Create(this).AppendInterval(guideDelaySeconds).AppendCallback([this] {
        canDismiss = true;
        if (guideText) GuidePulse::Start(guideText->Object());
    });
}

}  // namespace rm
