/*
 * Asks for the top pop-up to close, then reports the run as ended, each only if its reference is
 * set.
 */
#include "ui/popups/return_main_menu_confirm_pop_up_screen.h"

#include "foundation/channels/game_event.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void ReturnMainMenuConfirmPopUpScreen::Confirm() {
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (OnPlayerEndedRun) OnPlayerEndedRun->Raise();
}

}  // namespace rm
