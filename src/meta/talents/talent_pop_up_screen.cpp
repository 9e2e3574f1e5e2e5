/*
 * One delayed callback unlocks background taps and starts the guide pulse; the unlock comes first
 * and does not depend on guideText, which may be null.
 */
#include "meta/talents/talent_pop_up_screen.h"

#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {

void TalentPopUpScreen::OnTouchBackground() {
    if (canDismiss) PopUpScreen::OnTouchBackground();
}

void TalentPopUpScreen::EnableAndAnimateGuideText() {
    Sequence::Create(this).AppendInterval(guideDelaySeconds).AppendCallback([this] {
        canDismiss = true;
        if (guideText) GuidePulse::Start(guideText->Object());
    });
}

}  // namespace rm
