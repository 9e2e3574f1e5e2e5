/*
 * Ignores background taps until the intro's last event and a short delay have passed.
 */
#include "ui/popups/backpack_tutorial_pop_up_screen.h"

#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {

void BackpackTutorialPopUpScreen::OnTouchBackground() {
    if (canDismiss) PopUpScreen::OnTouchBackground();
}

void BackpackTutorialPopUpScreen::CompleteDisplayingAnimation() {
    // Closing, input and the hint's pulse are released together after 0.2 seconds, so the hint
    // does not invite a tap that would be ignored.
    Sequence::Create(this).AppendInterval(dismissDelaySeconds).AppendCallback([this] {
        canDismiss = true;
        EventSystemSingleton::EnableInput();
        if (guideText) GuidePulse::Start(guideText->Object());
    });
}

}  // namespace rm
