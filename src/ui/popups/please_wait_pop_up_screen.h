#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// Blocks the screen while a result is on its way, such as the reward of an ad. It skips everything a pop-up does
/// as it shows and closes: no input lock, header, animation, sound or events, so it never joins the route.
class PleaseWaitPopUpScreen final : public PopUpScreen {
public:
    void OnShow(const std::any&) override {}
    void OnWillDestroy(Completion completion) override {
        if (completion) completion();
    }
};

}  // namespace rm
