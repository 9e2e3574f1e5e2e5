/*
 * Holds the stage banner for a second, fades it over another, then switches off its canvas and
 * progress steps; without a canvas group it switches them off at once.
 */
#include "runui/stage_info_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace rm {

void StageInfoUI::FadeOut() {
    if (!canvasGroup) return OnFaded();
    Tween::Fade(*canvasGroup, 0, fadeSeconds).SetDelay(fadeDelay).OnComplete([this] { OnFaded(); });
}

void StageInfoUI::OnFaded() {
    if (canvas) canvas->SetEnabled(false);
    if (stageLevelProgressUI) stageLevelProgressUI->SetActive(false);
}

}  // namespace rm
