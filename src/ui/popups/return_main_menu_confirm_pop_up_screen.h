#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

class GameEvent;

/// Asks whether to abandon the run for the main menu. Confirming closes it and raises `OnPlayerEndedRun`, which the
/// scene answers; the background or the close button keeps playing.
class ReturnMainMenuConfirmPopUpScreen final : public PopUpScreen {
public:
    Ref<GameEvent> OnPlayerEndedRun;

    void Confirm();
};

}  // namespace rm
