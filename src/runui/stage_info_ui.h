#pragma once

#include "engine/scene/component.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

class Canvas;
class CanvasGroup;

/// The stage's banner over the start of a run, with the stage's progress steps; it fades away once the run starts.
class StageInfoUI final : public Component, public CanvasController::ICanvasStacker {
public:
    static constexpr float fadeDelay = 1;
    static constexpr float fadeSeconds = 1;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    /// The stage's progress steps, switched off with the banner.
    Ref<SceneObject> stageLevelProgressUI;

    void FadeOut();

    Canvas& OwnCanvas() const override { return *canvas; }
    bool HideAllPreviousCanvas() const override { return false; }
    void OnUnfocus() override {}
    void OnFocus() override {}

private:
    void OnFaded();
};

}  // namespace rm
