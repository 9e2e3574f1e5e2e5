#pragma once

#include "engine/scene/component.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

class Canvas;

/// The layer of the run's heads-up display, second from the bottom of the canvas stack. It never hides what lies
/// below, the road.
class GameplayUI final : public Component, public CanvasController::ICanvasStacker {
public:
    static constexpr int stackIndex = 1;
    static inline Ref<GameplayUI> instance;

    Ref<Canvas> canvas;

    Canvas& OwnCanvas() const override { return *canvas; }
    bool HideAllPreviousCanvas() const override { return false; }
    void OnUnfocus() override {}
    void OnFocus() override {}

private:
    void OnCreated() override {
        instance = this;
        CanvasController::InsertAtIndex(*this, stackIndex);
    }
};

}  // namespace rm
