/*
 * Answers a positive skill choice with two independent effects: a border glow that fades and
 * switches itself off, and a quick camera zoom that eases back.
 */
#include "runui/hud/select_skill_gate_feedback_ui.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_gate.h"

namespace rm {

void SelectSkillGateFeedbackUI::OnCreated() {
    SkillSelectionGate::OnSelected.Add(this, &SelectSkillGateFeedbackUI::OnGateSelected);
}

void SelectSkillGateFeedbackUI::OnGateSelected(Ref<SkillDefinition> skill) {
    if (!skill || !skill->isPositive) return;
    fxGlowBorder->SetEnabled(true);
    fxGlowBorder->color.a = 1;
    Tween::Fade(*fxGlowBorder, 0, fadeSeconds).OnComplete([glow = fxGlowBorder] {
        if (glow) glow->SetEnabled(false);
    });
    if (!camera) camera = Camera::Main();
    // Without a camera the glow still plays.
    if (!camera) return;
    const float size = camera->OrthographicSize();
    Sequence lean = Sequence::Create(this);
    // A smaller orthographic size shows less of the stage: from 5 it goes to 4.625, then back to 5
    // over 0.75 s.
    lean.Append(Tween::CameraSize(*camera, size - zoomIn, zoomInSeconds));
    lean.Append(Tween::CameraSize(*camera, size, fadeSeconds));
}

}  // namespace rm
