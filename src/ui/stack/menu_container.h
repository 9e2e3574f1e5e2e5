#pragma once

#include "ui/stack/stacked_screen.h"

namespace rm {

/// The main menu's tab layer: second in the canvas stack, above the backdrop, and the header's first owner.
class MenuContainer final : public StackedScreen {
public:
    bool hidePreviousCanvas = false;

    bool HideAllPreviousCanvas() const override { return hidePreviousCanvas; }

private:
    void OnStarted() override;
};

}  // namespace rm
