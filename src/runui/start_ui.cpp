/*
 * Turns a tap into the start event, then drops the layer.
 */
#include "runui/start_ui.h"

#include "foundation/channels/game_event.h"

namespace rm {

void StartUI::TappedUI() {
    if (PreventTap) return;
    if (OnPlayerTapStartUI) OnPlayerTapStartUI->Raise();
    CanvasController::Disable(*this);
}

}  // namespace rm
