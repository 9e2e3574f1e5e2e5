#pragma once

#include "engine/scene/component.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

class Canvas;
class GameEvent;

/// The run's first layer, "tap to start", which hides the run below it until the player taps. It places itself at
/// the bottom of the canvas stack when it is made; the tap raises `OnPlayerTapStartUI` and takes it off.
class StartUI final : public Component, public CanvasController::ICanvasStacker {
public:
    static constexpr int stackIndex = 0;

    Ref<Canvas> canvas;
    Ref<GameEvent> OnPlayerTapStartUI;
    /// A tutorial holds the tap while it explains.
    bool PreventTap = false;

    void TappedUI();

    Canvas& OwnCanvas() const override { return *canvas; }
    bool HideAllPreviousCanvas() const override { return true; }
    void OnUnfocus() override {}
    void OnFocus() override {}

private:
    void OnCreated() override { CanvasController::InsertAtIndex(*this, stackIndex); }
};

}  // namespace rm
