#pragma once

#include "engine/physics/collision_layers.h"
#include "support/engine_test.h"

namespace rm {

/// Leaves no collider and no layer rule behind for the next test, when they all share one process.
class PhysicsTest : public EngineTest {
protected:
    ~PhysicsTest() override {
        Scenes::Walk(Search::IncludeInactive, [](SceneObject& object) {
            Destroy(object);
            return true;
        });
        RunFrames();
        CollisionLayers::Reset();
    }
};

}  // namespace rm
