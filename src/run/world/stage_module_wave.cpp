/*
 * Follows the wave's box each frame and reports when it enters and leaves the camera's view. Two
 * flags hold the last report, so a wave that starts out of view stays silent until it has been
 * seen. The shooter spawners below it are gathered on creation, inactive ones included.
 */
#include "run/world/stage_module_wave.h"

#include "combat/enemies/shooter/enemy_spawner_shooter.h"
#include "foundation/camera/player_camera.h"

namespace rm {

void StageModuleWave::OnCreated() {
    CalculateBounds();
    invokedBecameVisibleEvent = false;
    invokedBecameInvisibleEvent = false;
    shooterSpawners = Object().FindAllInChildren<EnemySpawnerShooter>(Search::IncludeInactive);
}

void StageModuleWave::OnUpdate() {
    CalculateBounds();
    // No camera counts as out of view, so losing it after an entry reports an exit.
    const bool visible = PlayerCamera::Instance && PlayerCamera::Instance->IsBoundsVisible(bounds);
    if (visible && !invokedBecameVisibleEvent) {
        // The flags change before the event, so the state is already up to date when handlers run.
        invokedBecameVisibleEvent = true;
        invokedBecameInvisibleEvent = false;
        onBecameVisible.Raise();
    } else if (!visible && invokedBecameVisibleEvent && !invokedBecameInvisibleEvent) {
        invokedBecameVisibleEvent = false;
        invokedBecameInvisibleEvent = true;
        onBecameInvisible.Raise();
    }
}

void StageModuleWave::CalculateBounds() {
    // The object marks the bottom of the box: at height 0 it spans 0 to 50.
    const Vec3 centre = Object().Position() + Vec3(0, LAYOUT_SIZE / 2.0f, 0);
    const Vec3 half{width / 2, LAYOUT_SIZE / 2.0f, depth / 2};
    bounds = {centre - half, centre + half};
}

}  // namespace rm
