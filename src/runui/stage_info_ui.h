#pragma once

#include "runui/run_layer.h"

namespace rm {

class CanvasGroup;

/// The stage's banner over the start of a run, with the stage's progress steps; it fades away once the run starts.
class StageInfoUI final : public RunLayer {
public:
    static constexpr float fadeDelay = 1;
    static constexpr float fadeSeconds = 1;

    Ref<CanvasGroup> canvasGroup;
    /// The stage's progress steps, switched off with the banner.
    Ref<SceneObject> stageLevelProgressUI;

    void FadeOut();

    bool HideAllPreviousCanvas() const override { return false; }

private:
    void OnFaded();
};

}  // namespace rm
