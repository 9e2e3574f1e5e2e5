#include "run/world/stage_module_sync_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "foundation/channels/variables.h"

namespace rm {

void StageModuleSyncTransform::ResetTransformLocalPositionToDefault() const {
    Object().SetLocalPosition(Vec3(0));
}

void StageModuleSyncTransform::OnUpdate() {
    if (!canBeMovedByStageModule) return;
    Vec3 local = Object().LocalPosition();
    local.y -= stageModuleSpeed->Value() * Time::Delta();
    Object().SetLocalPosition(local);
}

}  // namespace rm
