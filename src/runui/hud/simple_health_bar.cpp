/*
 * Places a bar on its parent's plane over a stage point, once on request or every frame from a
 * target plus offset.
 */
#include "runui/hud/simple_health_bar.h"

#include "engine/canvas/image.h"
#include "runui/hud/stage_canvas_points.h"

namespace rm {

SimpleHealthBar& SimpleHealthBar::SetValue(float value) {
    fillImage->fillAmount = value;
    return *this;
}

SimpleHealthBar& SimpleHealthBar::FollowTarget(Ref<SceneObject> target, Vec3 offset) {
    targetToFollow = target;
    targetPositionOffset = offset;
    return *this;
}

SimpleHealthBar& SimpleHealthBar::SetInWorldPosition(Vec3 position) {
    // When the point cannot be converted, the bar stays where it was.
    if (const auto placed = StageCanvasPoints::ToCanvasWorld(*Object().Parent(), position)) {
        Object().SetPosition(*placed);
    }
    return *this;
}

void SimpleHealthBar::OnLateUpdate() {
    if (targetToFollow) SetInWorldPosition(targetToFollow->Position() + targetPositionOffset);
}

}  // namespace rm
