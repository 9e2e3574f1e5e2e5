#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Text;

/// The base of the talent tab's two announcements. Neither can be dismissed until its intro has called
/// `EnableAndAnimateGuideText` and a short moment has passed, so that a tap meant for the slot beneath does not close
/// it unread; then its guide text shows and pulses.
class TalentPopUpScreen : public PopUpScreen {
public:
    Ref<Text> guideText;

    bool CanDismiss() const { return canDismiss; }

    void OnTouchBackground() override;
    /// The end of the intro clip.
    void EnableAndAnimateGuideText();

protected:
    explicit TalentPopUpScreen(float guideDelaySeconds) : guideDelaySeconds(guideDelaySeconds) {}

private:
    float guideDelaySeconds;
    bool canDismiss = false;
};

}  // namespace rm
