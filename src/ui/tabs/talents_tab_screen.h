#pragma once

#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "ui/tabs/feature_locked_tab_screen.h"

namespace rm {

class ActionChannelSO;
class Template;

/// The talents tab's page: locked, with its red dots hidden, until the talents are unlocked. The first time the menu
/// opens with the talents earned, the page announces them at order 100 of the menu's entry pop-ups, and opens once
/// the announced icon has landed on its button. Entering the page tells `OnEnterTab`, so the talent screen can bring
/// the current tier into view.
class TalentsTabScreen final : public FeatureLockedTabScreen {
public:
    static constexpr int unlockOrder = 100;
    static constexpr const char* unlockId = "unlock_talent_tab";

    Ref<ActionChannelSO> actionChannel;
    /// The unlock announcement.
    const Template* unlockFeatureActionScreen = nullptr;
    Event<> OnEnterTab;

protected:
    void OnStarted() override;
    void OnEnteredTab(int index) override;

private:
    static Routine Announce(Ref<TalentsTabScreen> screen);
};

}  // namespace rm
