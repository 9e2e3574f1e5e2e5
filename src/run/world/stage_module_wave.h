#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace rm {

class EnemySpawnerShooter;
class StageModuleSyncTransform;

/// One wave of a wave event: a stretch of road, `LAYOUT_SIZE` units long, with its enemies and hazards, that the
/// event drops in at the top of the screen and the stage carries down. It tells the scene once each time it comes
/// into the camera's view and once each time it leaves it after having been seen, so the two alternate; the scene
/// asks for the next wave when it leaves.
class StageModuleWave final : public Component {
public:
    static constexpr int LAYOUT_SIZE = 50;
    static constexpr float width = 8;
    static constexpr float depth = 1;

    /// Its scrolling.
    Ref<StageModuleSyncTransform> stageModuleSyncTransform;
    Event<> onBecameVisible;
    Event<> onBecameInvisible;
    /// For the scene's own use; nothing in the game raises it.
    Event<> onWaveCompleted;

    const rm::Bounds& Bounds() const { return bounds; }
    const std::vector<Ref<EnemySpawnerShooter>>& ShooterSpawners() const { return shooterSpawners; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void CalculateBounds();

    rm::Bounds bounds;
    bool invokedBecameVisibleEvent = false;
    bool invokedBecameInvisibleEvent = false;
    std::vector<Ref<EnemySpawnerShooter>> shooterSpawners;
};

}  // namespace rm
