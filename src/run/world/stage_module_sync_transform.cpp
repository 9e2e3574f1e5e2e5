/*
 * Moves the object by its local position, so the scrolling adds to any motion of its parent.
 */
#include "run/world/stage_module_sync_transform.h"

#include "engine/time/time.h"
#include "foundation/channels/variables.h"

namespace rm {

void StageModuleSyncTransform::ResetTransformLocalPositionToDefault() {
    Object().SetLocalPosition(Vec3(0));
}

void StageModuleSyncTransform::OnUpdate() {
    if (!canBeMovedByStageModule) return;
    Vec3 at = Object().LocalPosition();
    // At speed 5, a frame of 0.02 seconds lowers it by 0.1.
    at.y -= stageModuleSpeed->Value() * Time::Delta();
    Object().SetLocalPosition(at);
}

}  // namespace rm
