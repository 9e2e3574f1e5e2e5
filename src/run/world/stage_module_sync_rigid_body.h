#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "run/world/i_synced_to_stage_module.h"

namespace rm {

class Body;

/// Keeps a body moving straight down at the stage's speed, in every physics step while it may; then, moved or not,
/// tells `onFixedUpdateAfterVelocitySet`, so that a rider such as a missile can add its own motion on top.
class StageModuleSyncRigidBody final : public Component, public ISyncedToStageModule {
public:
    Ref<Body> rb;
    Ref<FloatVariable> stageModuleSpeed;
    bool canBeMovedByStageModule = true;
    Event<> onFixedUpdateAfterVelocitySet;

    const Ref<FloatVariable>& StageModuleSpeed() const override { return stageModuleSpeed; }
    bool CanBeMovedByStageModule() const override { return canBeMovedByStageModule; }
    void SetCanBeMovedByStageModule(bool value) override { canBeMovedByStageModule = value; }
    SceneObject& Rider() const override { return Object(); }

private:
    void OnPhysicsStep() override;
};

}  // namespace rm
