#pragma once

#include "engine/scene/component.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

/// The main menu's backdrop: the bottom layer of the canvas stack, which it joins as it starts.
class BackGroundContainer final : public Component, public CanvasController::ICanvasStacker {
public:
    Ref<Canvas> canvas;

    Canvas& OwnCanvas() const override { return *canvas; }
    bool HideAllPreviousCanvas() const override { return false; }
    void OnUnfocus() override {}
    void OnFocus() override {}

private:
    void OnStarted() override { CanvasController::InsertAtIndex(*this, 0); }
};

}  // namespace rm
