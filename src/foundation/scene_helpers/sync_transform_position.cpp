/*
 * Reads the variable once, at start, so later changes to it do not move the object.
 */
#include "foundation/scene_helpers/sync_transform_position.h"

namespace rm {

void SyncTransformPosition::OnStarted() {
    Vec3 position = Object().Position();
    position.y = toPositionY->Value();
    Object().SetPosition(position);
}

}  // namespace rm
