#include "ui/tabs/talents_tab_screen.h"

#include <any>

#include "foundation/sequential_action_executor.h"
#include "profile/feature_unlock_data.h"
#include "ui/actions/action_channel_so.h"
#include "ui/announcements/unlock_feature_action_screen.h"
#include "ui/tabs/tab_menu.h"

namespace rm {

void TalentsTabScreen::OnStarted() {
    FeatureLockedTabScreen::OnStarted();
    if (!IsLocked()) return;
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(
        this, [this](FeatureUnlockData& feature) { OnFeatureUnlockAnimationComplete(feature); });
    SequentialActionExecutor::TryExecute(Announce(this), unlockOrder, unlockId);
}

void TalentsTabScreen::OnEnteredTab(int index) {
    if (index == TabIndex()) OnEnterTab.Raise();
}

Routine TalentsTabScreen::Announce(Ref<TalentsTabScreen> screen) {
    // The menu may have gone while the queue waited its turn; until the talents are earned the tab stays as it is.
    if (!screen || !screen->tabFeatureUnlockData || !screen->tabFeatureUnlockData->TryServerUnlockFeature()) {
        co_yield std::any{};
        co_return;
    }
    Vec2 endPosition{0};
    if (screen->tabMenu) {
        const Vec3 button = screen->tabMenu->Object().Position();
        endPosition = {button.x, button.y};
    }
    if (!screen->actionChannel || !screen->unlockFeatureActionScreen) {
        // Nothing to announce with: the tab opens at once rather than hold the queue for an end that never comes.
        screen->OnFeatureUnlockAnimationComplete(*screen->tabFeatureUnlockData);
        co_yield std::any{};
        co_return;
    }
    screen->actionChannel->RequestPush(
        screen->unlockFeatureActionScreen,
        UnlockFeatureActionScreen::InfoParams{.featureUnlockData = screen->tabFeatureUnlockData,
                                              .endPosition = endPosition,
                                              .manualCompletionID = unlockId});
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

}  // namespace rm
