/*
 * Sets the body's velocity where needed, then raises its event in every physics step.
 */
#include "run/world/stage_module_sync_rigid_body.h"

#include "engine/physics/body.h"
#include "foundation/channels/variables.h"

namespace rm {

void StageModuleSyncRigidBody::OnPhysicsStep() {
    if (canBeMovedByStageModule) {
        const float speed = stageModuleSpeed->Value();
        // At speed 5, a body with a y velocity of -5 is left alone; any other gets exactly (0, -5,
        // 0).
        if (rb->velocity.y != -speed) rb->velocity = {0, -speed, 0};
    }
    onFixedUpdateAfterVelocitySet.Raise();
}

}  // namespace rm
