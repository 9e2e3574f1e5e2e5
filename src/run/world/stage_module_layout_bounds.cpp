/*
 * Recomputes the box from the object's position each frame and checks the camera's answer against
 * two flags. The flags make the events alternate: an exit is reported only after an entry, and
 * each report rearms the other.
 */
#include "run/world/stage_module_layout_bounds.h"

#include "engine/scene/scene_object.h"
#include "foundation/camera/player_camera.h"

namespace rm {

void StageModuleLayoutBounds::OnEnabled() {
    // Clearing both flags lets a module that is switched on again report its entry afresh.
    invokedBecameVisibleEvent = false;
    invokedBecameInvisibleEvent = false;
    CalculateBounds();
}

void StageModuleLayoutBounds::CalculateBounds() {
    const Vec3 at = Object().Position();
    // The object marks the bottom of the box: at height 10 with two layouts it spans 10 to 110.
    const float halfHeight = GetLayoutTotalSizeY() / 2;
    const Vec3 centre{at.x, at.y + halfHeight, at.z};
    const Vec3 extents{halfWidth, halfHeight, halfDepth};
    bounds = {centre - extents, centre + extents};
}

void StageModuleLayoutBounds::OnUpdate() {
    CalculateBounds();
    // Without a camera the box counts as out of view.
    const bool visible = PlayerCamera::Instance && PlayerCamera::Instance->IsBoundsVisible(bounds);
    if (visible && !invokedBecameVisibleEvent) {
        onBecameVisible.Raise();
        invokedBecameVisibleEvent = true;
        invokedBecameInvisibleEvent = false;
    } else if (!invokedBecameVisibleEvent) {
        // Not seen yet, so there is no exit to report.
        return;
    }
    if (!visible && !invokedBecameInvisibleEvent) {
        onBecameInvisible.Raise();
        invokedBecameVisibleEvent = false;
        invokedBecameInvisibleEvent = true;
    }
}

}  // namespace rm
