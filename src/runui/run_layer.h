#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/component.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

/// A full-screen layer of the run on a canvas of its own, for the canvas stack. Each says whether it hides the
/// layers below; being covered or uncovered means nothing to them.
class RunLayer : public Component, public CanvasController::ICanvasStacker {
public:
    Ref<Canvas> canvas;

    Canvas& OwnCanvas() const override { return *canvas; }
    void OnUnfocus() override {}
    void OnFocus() override {}
};

}  // namespace rm
