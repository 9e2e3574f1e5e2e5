/*
 * Passes the object's position to `rb`, which must be set before the first update.
 */
#include "foundation/scene_helpers/sync_physics_body_position.h"

#include "engine/physics/body.h"

namespace rm {

void SyncPhysicsBodyPosition::OnUpdate() {
    rb->MoveTo(Object().Position());
}

}  // namespace rm
