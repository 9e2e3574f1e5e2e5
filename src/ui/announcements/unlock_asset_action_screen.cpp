/*
 * Switches input off as the screen shows and keeps the given parameters until it is destroyed,
 * when the caller and the queue are told.
 */
#include "ui/announcements/unlock_asset_action_screen.h"

#include "foundation/sequential_action_executor.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void UnlockAssetActionScreen::OnShow(const std::any& parameter) {
    EventSystemSingleton::DisableInput();
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    ActionScreen::OnShow(parameter);
}

void UnlockAssetActionScreen::OnWillDestroy(Completion completion) {
    ActionScreen::OnWillDestroy(std::move(completion));
    // The callback runs before the queue entry completes, so its work comes ahead of whatever the
    // queue does next.
    if (infoParams.OnClose) infoParams.OnClose();
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
}

}  // namespace rm
