#pragma once

#include "engine/core/event.h"
#include "ui/tabs/feature_locked_tab_screen.h"

namespace rm {

/// The talents tab's page: locked, with its red dots hidden, until the talents are unlocked, and announced at order
/// 100 of the menu's entry pop-ups by its unlocker. Entering the page tells `OnEnterTab`, so the talent screen can
/// bring the current tier into view.
class TalentsTabScreen final : public FeatureLockedTabScreen {
public:
    static constexpr int unlockOrder = 100;

    Event<> OnEnterTab;

protected:
    void OnEnteredTab(int index) override;
};

}  // namespace rm
