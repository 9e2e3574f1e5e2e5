#pragma once

#include "runui/run_layer.h"

namespace rm {

class GameEvent;

/// The run's first layer, "tap to start", which hides the run below it until the player taps. It places itself at
/// the bottom of the canvas stack when it is made; the tap raises `OnPlayerTapStartUI` and takes it off.
class StartUI final : public RunLayer {
public:
    static constexpr int stackIndex = 0;

    Ref<GameEvent> OnPlayerTapStartUI;
    /// A tutorial holds the tap while it explains.
    bool PreventTap = false;

    void TappedUI();

    bool HideAllPreviousCanvas() const override { return true; }

private:
    void OnCreated() override { CanvasController::InsertAtIndex(*this, stackIndex); }
};

}  // namespace rm
