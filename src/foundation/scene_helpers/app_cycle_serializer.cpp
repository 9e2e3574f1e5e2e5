/*
 * Publishes the newest component as `instance` and keeps its object alive only when parentless.
 */
#include "foundation/scene_helpers/app_cycle_serializer.h"

#include "engine/scene/scenes.h"

namespace rm {

void AppCycleSerializer::OnCreated() {
    instance = this;
    if (!Object().Parent()) Scenes::KeepAlive(Object());
}

}  // namespace rm
