#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Animator;
class Text;

/// Shows how to pack the backpack. Its intro plays to the end before a tap may close it: the intro's last event,
/// `CompleteDisplayingAnimation`, lets it go and shows the hint.
class BackpackTutorialPopUpScreen final : public PopUpScreen {
public:
    static constexpr float dismissDelaySeconds = 0.2f;

    Ref<Animator> animator;
    Ref<Text> guideText;

    bool CanDismiss() const { return canDismiss; }

    void OnTouchBackground() override;
    void CompleteDisplayingAnimation();

private:
    bool canDismiss = false;
};

}  // namespace rm
